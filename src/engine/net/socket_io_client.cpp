#include "engine/net/socket_io_client.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/json_writer.h"
#include "engine/events/main_thread.h"
#include "engine/net/web_socket.h"

namespace engine {
namespace {

constexpr const char* kTarget = "/socket.io/?EIO=4&transport=websocket";

/// What a packet starts with. Those of one digit belong to the transport; "4" carries Socket.IO's own.
namespace packet {
constexpr const char* kOpen = "0";
constexpr const char* kClose = "1";
constexpr const char* kPing = "2";
constexpr const char* kPong = "3";
constexpr const char* kConnect = "40";
constexpr const char* kDisconnect = "41";
constexpr const char* kEvent = "42";
constexpr const char* kRefusal = "44";
}  // namespace packet

/// The longest the server may keep quiet, from the times in its opening packet.
double longestSilence(std::string_view opening) {
    constexpr double kUsualMilliseconds = 25'000;
    constexpr double kDay = 86'400;
    const auto document = base::JsonDocument::parse(opening);
    const base::Json times = document ? document->root() : base::Json();
    const double milliseconds = times["pingInterval"].asDouble(kUsualMilliseconds) +
                                times["pingTimeout"].asDouble(kUsualMilliseconds);
    return std::clamp(milliseconds / 1000, 0.0, kDay);
}

class Client final : public SocketIoClient {
public:
    Client(const std::string& url, SocketIoDelegate& delegate) : delegate_(delegate) {
        socket_.open(url, kTarget);
    }
    ~Client() override { disconnect(); }

    void emit(std::string_view eventName, std::string_view text) override {
        std::string event = packet::kEvent + base::JsonArray().add(eventName).add(text).text();
        if (accepted_) {
            socket_.send(std::move(event));
        } else if (*listening_) {
            unsent_.push_back(std::move(event));
        }
    }

    void disconnect() override {
        *listening_ = false;
        if (std::exchange(accepted_, false)) socket_.send(packet::kDisconnect);
        socket_.close();
    }

private:
    /// On the socket's thread, so that pings are answered while the game stands still.
    void receive(const std::string& text) {
        if (text.starts_with(packet::kOpen)) {
            socket_.limitSilence(longestSilence(text.substr(1)));
            socket_.send(packet::kConnect);
        } else if (text.starts_with(packet::kPing)) {
            socket_.send(packet::kPong);
        } else if (text.starts_with(packet::kConnect)) {
            reportAccepted();
        } else if (text.starts_with(packet::kEvent)) {
            reportEvent(text);
        } else if (text.starts_with(packet::kRefusal)) {
            reportEnd("The server refused the client: " + text.substr(2));
        } else if (text == packet::kDisconnect || text == packet::kClose) {
            reportEnd("");
        }
    }

    void reportAccepted() {
        report([this] {
            accepted_ = true;
            for (std::string& event : std::exchange(unsent_, {})) socket_.send(std::move(event));
            delegate_.onConnect(*this);
        });
        report([this] { delegate_.fireEventToScript(*this, "connect", ""); });
    }

    void reportEvent(const std::string& text) {
        // A number before the list asks for an acknowledgement, which this client never gives.
        const std::string list = text.substr(std::min(text.find_first_not_of("0123456789"), text.size()));
        const auto document = base::JsonDocument::parse(list);
        if (!document || !document->root().at(0).isString()) return;
        const std::string name = document->root().at(0).asString();
        const std::string data = document->root().at(1).asString(list);
        if (name == "message") report([this, data] { delegate_.onMessage(*this, data); });
        report([this, name, data] { delegate_.fireEventToScript(*this, name, data); });
    }

    void reportEnd(const std::string& error) {
        if (!error.empty()) report([this, error] { delegate_.onError(*this, error); });
        report([this] {
            accepted_ = false;
            disconnect();
            delegate_.onClose(*this);
        });
    }

    /// One task for each call of the delegate, since any of them may destroy the client.
    void report(Task task) {
        mainThread_.post([listening = listening_, task = std::move(task)] {
            if (*listening) task();
        });
    }

    SocketIoDelegate& delegate_;
    const MainThread::Handle mainThread_ = MainThread::getInstance().handle();
    const std::shared_ptr<bool> listening_ = std::make_shared<bool>(true);
    bool accepted_ = false;
    std::vector<std::string> unsent_;
    /// Last, so that its thread has ended before the other members do.
    WebSocket socket_{{.onText = std::bind_front(&Client::receive, this),
                       .onEnd = std::bind_front(&Client::reportEnd, this)}};
};

}  // namespace

std::unique_ptr<SocketIoClient> SocketIoClient::connect(const std::string& url, SocketIoDelegate& delegate) {
    return std::make_unique<Client>(url, delegate);
}

}  // namespace engine
