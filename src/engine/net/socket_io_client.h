#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SocketIoClient;

/// Hears from a `SocketIoClient`, on the main thread. Each call may destroy the client.
class SocketIoDelegate {
public:
    virtual ~SocketIoDelegate() = default;

    /// The server has accepted the client. The event "connect" follows.
    virtual void onConnect(SocketIoClient&) {}

    /// Every event, with its first argument when that is a text, and otherwise the JSON list of its name and
    /// arguments.
    virtual void fireEventToScript(SocketIoClient&, const std::string& /*eventName*/,
                                   const std::string& /*data*/) {}

    /// The data of an event named "message", before `fireEventToScript` gets it.
    virtual void onMessage(SocketIoClient&, const std::string& /*data*/) {}

    /// The connection could not be made, or broke. `onClose` follows.
    virtual void onError(SocketIoClient&, const std::string& /*reason*/) {}

    /// The last call, unless the client itself ended the connection.
    virtual void onClose(SocketIoClient&) {}
};

/// A Socket.IO client (protocol 5) for the main namespace, over a plain WebSocket.
class SocketIoClient {
public:
    /// Starts to connect to "ws://host:port"; a bad address fails like an unreachable one. The delegate must
    /// outlive the client.
    static std::unique_ptr<SocketIoClient> connect(const std::string& url, SocketIoDelegate& delegate);

    /// Disconnects.
    virtual ~SocketIoClient() = default;

    /// What is emitted before the server has accepted the client waits for that.
    virtual void emit(std::string_view eventName, std::string_view text) = 0;

    /// Takes leave of the server. The delegate hears nothing more.
    virtual void disconnect() = 0;
};

}  // namespace engine
