#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Whole lines, "Name: value".
    std::string body;
};

struct HttpResponse {
    bool succeeded = false;  ///< A whole answer arrived, whatever its status.
    int status = 0;
    std::string body;
    std::string error;  ///< Why none did.

    bool isOk() const { return succeeded && status == 200; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// The client-wide settings, of which each request takes a copy when it is sent.
struct HttpOptions {
    double connectTimeout = 30;      ///< Seconds to reach the server.
    double readTimeout = 60;         ///< Seconds until the whole answer is in.
    std::string trustedCertificate;  ///< A PEM file trusted beside the system's; may be empty.
};

/// What carries requests: the network, or something in its place.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    /// Calls `complete` at most once, at once or later, on any thread.
    virtual void start(HttpRequest request, const HttpOptions& options, Completion complete) = 0;
};

}  // namespace engine
