#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/net/http_transport.h"

namespace engine {

/// The one HTTP client. Every request ends in one call of its callback, from `MainThread::runPending` and
/// never from inside the send. Destroying the client abandons what is under way, without waiting or calling
/// back.
class HttpClient {
public:
    static HttpClient& getInstance();

    /// In seconds. Both hold for every request sent from now on.
    void setConnectTimeout(double seconds) { options_.connectTimeout = seconds; }
    void setReadTimeout(double seconds) { options_.readTimeout = seconds; }

    /// Trusts the certificate in that PEM file as well as the system's.
    void trustCertificate(std::string path) { options_.trustedCertificate = std::move(path); }

    /// Puts something in place of the network; none brings the network back.
    void setTransport(std::shared_ptr<HttpTransport> transport) { transport_ = std::move(transport); }

    /// Starts a transfer of its own.
    void sendImmediate(HttpRequest request, HttpCallback callback);

    /// Starts when every request queued before it has been answered.
    void send(HttpRequest request, HttpCallback callback);

private:
    struct Queued {
        HttpRequest request;
        HttpOptions options;
        HttpCallback callback;
    };
    using Callbacks = std::map<std::uint64_t, HttpCallback>;

    void start(HttpRequest request, const HttpOptions& options, HttpCallback callback);
    void startQueued();

    HttpOptions options_;
    std::deque<Queued> queue_;  ///< The first is under way.
    /// Callbacks stay here, so that no other thread ever holds or destroys what they capture.
    std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
    std::uint64_t lastTransfer_ = 0;
    std::shared_ptr<HttpTransport> transport_;
};

}  // namespace engine
