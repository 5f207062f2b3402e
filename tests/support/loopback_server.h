#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// A real server on a free loopback port, with a thread for each connection. The sandbox keeps the HTTP
/// client off the network; `HttpClient::setTransport(nullptr)` lets it reach this.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// The server's end of a WebSocket.
    struct Channel {
        std::string target;
        std::function<void(std::string_view text)> send;
        /// Waits for a message; nothing when the client has gone.
        std::function<std::optional<std::string>()> receive;
    };

    /// Returns nothing to leave the request unanswered.
    using HttpHandler = std::function<std::optional<Reply>(const Request&)>;
    /// The connection is cut, without a closing frame, when this returns.
    using WebSocketHandler = std::function<void(const Channel&)>;

    explicit LoopbackServer(HttpHandler handler);
    /// Speaks https, with those PEM files.
    LoopbackServer(HttpHandler handler, const std::string& certificate, const std::string& privateKey);
    explicit LoopbackServer(WebSocketHandler handler);
    /// Cuts every connection and waits for the handlers.
    ~LoopbackServer();

    /// The scheme that the server speaks, "://127.0.0.1:", the port, then the path.
    std::string url(std::string_view path = {}) const;

    /// How many have been accepted.
    std::size_t connections() const;

private:
    class Listener;
    std::string_view scheme_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace support
