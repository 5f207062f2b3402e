/*
 * Runs one WebSocket connection on a thread of its own. The public methods only post tasks to an
 * `io_context`, and because a single thread runs those tasks, the connection's state needs no
 * lock. `open` leads from resolving through connecting and the handshake into a loop of reads,
 * each step starting the next when it completes. Outgoing texts wait in a queue that is written
 * one at a time, while one timer watches for silence. `close` ends the connection without a word
 * to the listener and `end` reports why it ended; `ended_` lets only the first of them count.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <optional>
#include <thread>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kTimeToConnect{20};
// 1,048,576 bytes; a longer message makes the read fail, which ends the connection with an error.
constexpr std::size_t kMostMessageBytes = 1 << 20;

struct Address {
    std::string authority;
    std::string host;
    std::string port;
};

std::optional<Address> parseOrigin(std::string_view origin) {
    constexpr std::string_view kScheme = "ws://";
    if (!origin.starts_with(kScheme)) return std::nullopt;
    origin.remove_prefix(kScheme.size());
    const std::string authority(origin.substr(0, origin.find('/')));
    const std::size_t colon = authority.find(':');
    if (authority.empty() || colon == 0) return std::nullopt;
    return Address{authority, authority.substr(0, colon),
                   colon == authority.npos ? "80" : authority.substr(colon + 1)};
}

}  // namespace

/// Everything but `post` and `finish` runs on the connection's thread.
class WebSocket::Connection {
public:
    /// The thread starts last, once every member that it uses exists.
    explicit Connection(Listener listener) : listener_(std::move(listener)) {
        thread_ = std::thread(&Connection::run, this);
    }

    // Closing and stopping share one task, so nothing can run between them. After the join no task
    // touches the members any more. A thread cannot join itself, so this must not be reached from
    // a listener's call.
    void finish() {
        post([this] {
            close();
            context_.stop();
        });
        thread_.join();
    }

    // Never runs the task inside the call, even on the connection's own thread; tasks posted by
    // one thread run in the order of posting.
    void post(std::function<void()> task) { asio::post(context_, std::move(task)); }

    void open(const std::string& origin, std::string target) {
        const auto address = parseOrigin(origin);
        if (!address) return end("Not a WebSocket address");
        authority_ = address->authority;
        target_ = std::move(target);
        stream_.read_message_max(kMostMessageBytes);
        // Started before the lookup, so this one limit spans resolving, connecting, the handshake
        // and the wait for the first message, unless another limit is set meanwhile.
        limitSilence(kTimeToConnect);
        resolver_.async_resolve(
            address->host, address->port, [this](error_code error, const auto& endpoints) {
                if (goesOn(error))
                    asio::async_connect(stream_.next_layer(), endpoints, then(&Connection::shakeHands));
            });
    }

    void send(std::string text) {
        if (ended_) return;
        outbox_.push_back(std::move(text));
        // With more than one text queued a write is already under way, and its completion goes on
        // to the next. The stream allows only one write at a time.
        if (outbox_.size() == 1) writeNext();
    }

    void limitSilence(Seconds limit) {
        silenceLimit_ = limit;
        // Setting a new expiry cancels the wait before it, whose handler then receives an error
        // and does nothing.
        silence_.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(limit));
        silence_.async_wait([this](error_code cancelled) {
            if (!cancelled) end("The server does not answer");
        });
    }

    // Marks the end first, so that no later text is queued and no later error is reported. Texts
    // already queued still go out: if a write is under way, its completion works through the rest
    // and then sends the closing frame; if none is, `writeNext` sends that frame at once.
    void close() {
        if (std::exchange(ended_, true)) return;
        if (!stream_.is_open()) return hangUp();
        if (outbox_.empty()) writeNext();
    }

private:
    void run() {
        // Without this guard `run` would return as soon as no operation was pending, for instance
        // before `open` is posted.
        const auto keepRunning = asio::make_work_guard(context_);
        context_.run();
        // The last messages and the closing frame take a few more steps, none of which waits.
        constexpr int kMostLastSteps = 1000;
        // A stopped context runs nothing until it is restarted. `poll_one` then runs only handlers
        // that are ready, and returns 0 when there are none.
        context_.restart();
        for (int step = 0; step < kMostLastSteps && context_.poll_one() > 0;) ++step;
    }

    // An orderly close by the server becomes an empty error text. False also without an error when
    // `close` came in the meantime, which breaks the chain of steps.
    bool goesOn(error_code error) {
        if (error) end(error == websocket::error::closed ? "" : error.message());
        return !ended_;
    }

    /// The completion of an operation: takes the next step, unless the connection is over.
    struct NextStep {
        Connection* connection;
        void (Connection::*step)();

        // The trailing parameters swallow what the operations report besides the error, such as an
        // endpoint or a byte count, so one type serves them all.
        void operator()(error_code error, const auto&...) const {
            if (connection->goesOn(error)) (connection->*step)();
        }
    };
    NextStep then(void (Connection::*step)()) { return {this, step}; }

    void shakeHands() { stream_.async_handshake(authority_, target_, then(&Connection::readNext)); }
    void readNext() { stream_.async_read(inbox_, then(&Connection::deliver)); }

    void deliver() {
        // Each whole message restarts the timer, a binary one too, though only texts reach the
        // listener.
        limitSilence(silenceLimit_);
        if (stream_.got_text()) listener_.onText(boost::beast::buffers_to_string(inbox_.data()));
        inbox_.clear();
        readNext();
    }

    void writeNext() {
        if (!outbox_.empty()) {
            // The buffer only refers to the text, so the text stays at the front until the write
            // completes. Adding to the back of a deque does not move it.
            stream_.async_write(asio::buffer(outbox_.front()), [this](error_code error, std::size_t) {
                if (error) return end(error.message());
                outbox_.pop_front();
                writeNext();
            });
        } else if (ended_) {
            stream_.async_close(websocket::close_code::normal, [this](error_code) { hangUp(); });
        }
    }

    // Closing the socket makes pending operations fail and come back here; the exchange keeps the
    // listener from hearing of a second end, or of one after `close`.
    void end(const std::string& error) {
        hangUp();
        if (!std::exchange(ended_, true)) listener_.onEnd(error);
    }

    void hangUp() {
        error_code ignored;
        stream_.next_layer().close(ignored);
        resolver_.cancel();
        silence_.cancel();
    }

    const Listener listener_;
    // Kept for the handshake, which starts long after `open` has returned.
    std::string authority_;
    std::string target_;
    boost::beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;  ///< The first is being written.
    Seconds silenceLimit_{};
    bool ended_ = false;

    // Declared before the resolver, timer and stream that use it, and so destroyed after them.
    asio::io_context context_;
    tcp::resolver resolver_{context_};
    asio::steady_timer silence_{context_};
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_{context_};
    std::thread thread_;
};

WebSocket::WebSocket(Listener listener) : connection_(std::make_unique<Connection>(std::move(listener))) {}

// NOLINTNEXTLINE(bugprone-exception-escape): only without memory, and then the thread could not be stopped.
WebSocket::~WebSocket() {
    connection_->finish();
}

// Like the methods below, binds a bare pointer to the connection. It stays valid because the
// destructor joins the thread before the connection is freed.
void WebSocket::open(std::string origin, std::string target) {
    connection_->post(
        std::bind_front(&Connection::open, connection_.get(), std::move(origin), std::move(target)));
}

void WebSocket::send(std::string text) {
    connection_->post(std::bind_front(&Connection::send, connection_.get(), std::move(text)));
}

void WebSocket::limitSilence(double seconds) {
    connection_->post(std::bind_front(&Connection::limitSilence, connection_.get(), Seconds(seconds)));
}

void WebSocket::close() {
    connection_->post(std::bind_front(&Connection::close, connection_.get()));
}

}  // namespace engine
