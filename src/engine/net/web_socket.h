#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A plain WebSocket client for text messages, on a thread of its own. Its operations are safe from any
/// thread.
class WebSocket {
public:
    /// Called on the socket's thread.
    struct Listener {
        std::function<void(const std::string& text)> onText;
        /// The last call. The error is empty when the server closed the connection in good order.
        std::function<void(const std::string& error)> onEnd;
    };

    explicit WebSocket(Listener listener);
    /// Closes, as far as that is possible without waiting for the server.
    ~WebSocket();  // NOLINT(bugprone-exception-escape)

    /// The origin is "ws://host" or "ws://host:port"; the target is the path and query to ask for.
    void open(std::string origin, std::string target);

    /// Only once a message has been received.
    void send(std::string text);

    /// From now on, that many seconds without a message end the connection with an error.
    void limitSilence(double seconds);

    /// Closes after what has been sent. The listener hears nothing more.
    void close();

private:
    class Connection;
    const std::unique_ptr<Connection> connection_;
};

}  // namespace engine
