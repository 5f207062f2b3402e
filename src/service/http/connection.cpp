#include "service/http/connection.h"

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "service/limits.h"
#include "service/refusal_log.h"

namespace service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

/// Never empty, which would stand for the process itself.
std::string peerOf(const tcp::socket& socket) {
    beast::error_code error;
    const auto endpoint = socket.remote_endpoint(error);
    return error ? "unknown" : endpoint.address().to_string();
}

/// Owned by whatever it waits for on its socket. A request that the services hold keeps it waiting for its
/// peer, so that a peer who leaves frees its place at once; the services' reply finds it only while it lasts.
/// When nothing is left to wait for, it ends and closes the socket.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, asio::ssl::context& tls, Services& services, Patience patience)
        : peer_(peerOf(socket)),
          socket_(std::move(socket)),
          tls_(tls),
          services_(services),
          patience_(patience) {}

    /// The TLS stream and its buffers are made only once the peer has said something.
    void start(ConnectionBook& book) {
        place_ = book.enter(peer_, [this] { close(); });
        if (!place_) return;
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
            if (!error) self->shakeHands();
        });
    }

private:
    void shakeHands() {
        stream_.emplace(std::move(socket_), tls_);
        stream_->async_handshake(asio::ssl::stream_base::server,
                                 [self = shared_from_this()](beast::error_code error) {
                                     if (!error) return self->read();
                                     self->logFailure("TLS handshake", error);
                                 });
    }

    void read() {
        place_->awaitRequest();
        parser_.emplace().body_limit(kLargestBody);
        beast::get_lowest_layer(*stream_).expires_after(patience_.idle);
        http::async_read(*stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Connection::onRead, shared_from_this()));
    }

    void onRead(beast::error_code error, std::size_t) {
        place_->serve();
        keepAlive_ = !error && parser_->keep_alive();
        if (error) {
            if (!isLeaving(error)) logFailure("reading a request", error);
            return refuse(error);
        }

        static std::atomic<std::uint64_t> requestsRead = 0;  // Of every server in the process.
        auto& message = parser_->get();
        const Request request{.method = std::string(message.method_string()),
                              .target = std::string(message.target()),
                              .authorization = std::string(message[http::field::authorization]),
                              .body = std::move(message.body()),
                              .peer = peer_,
                              .id = ++requestsRead};
        parser_.reset();
        buffer_.shrink_to_fit();
        isAnswered_ = false;
        services_.handle(request, [connection = weak_from_this()](Response response) {
            if (const auto self = connection.lock()) self->write(std::move(response));
        });
        if (!isAnswered_) awaitAnswer(request.id);
    }

    /// Until the answer comes, the peer has nothing to say: whatever it sends, or its leaving, ends the
    /// connection. A held long-poll may be hurried to make room; other work, such as a password's hashing, is
    /// waited for.
    void awaitAnswer(std::uint64_t request) {
        if (services_.holdsPoll(request)) {
            place_->hold([this, request] {
                keepAlive_ = false;  // Its place has gone to another.
                services_.hurry(request);
            });
        }
        socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
            if (error || self->isAnswered_) return;
            self->place_.reset();
            self->close();
        });
    }

    /// A peer that leaves, with a goodbye or without, or lets a kept-alive connection lapse, or whose
    /// connection was closed here.
    static bool isLeaving(beast::error_code error) {
        return error == http::error::end_of_stream || error == asio::error::eof ||
               error == asio::ssl::error::stream_truncated || error == beast::error::timeout ||
               isClosedHere(error);
    }

    static bool isClosedHere(beast::error_code error) {
        return error == asio::error::operation_aborted || error == asio::error::bad_descriptor;
    }

    void logFailure(const char* what, beast::error_code error) {
        if (!isClosedHere(error)) logConnectionFailure(peer_, std::string(what) + ", " + error.message());
    }

    /// Only a peer that is still there, and sent something wrong, is told so.
    void refuse(beast::error_code error) {
        const bool isHttpError = error.category() == make_error_code(http::error::bad_method).category();
        if (!isHttpError || error == http::error::end_of_stream || error == http::error::partial_message)
            return;
        const bool isTooLarge = error == http::error::body_limit || error == http::error::header_limit;
        write(Response::to({isTooLarge ? Fault::TooLarge : Fault::Malformed, error.message()}));
    }

    void write(Response response) {
        if (!std::exchange(isAnswered_, true) && stream_) {
            beast::error_code ignored;
            socket().cancel(ignored);  // Its wait for the peer.
            if (place_) place_->serve();
        }
        answer_ = {};
        answer_.result(static_cast<unsigned>(response.status));
        answer_.set(http::field::content_type, "application/json; charset=utf-8");
        keepAlive_ = keepAlive_ && place_ && place_->keepsPlace();
        answer_.keep_alive(keepAlive_);
        answer_.body() = std::move(response.body);
        answer_.prepare_payload();
        beast::get_lowest_layer(*stream_).expires_after(patience_.answer);
        http::async_write(*stream_, answer_,
                          beast::bind_front_handler(&Connection::onWritten, shared_from_this()));
    }

    void onWritten(beast::error_code error, std::size_t) {
        answer_ = {};
        if (error) return;
        if (keepAlive_) return read();
        stream_->async_shutdown([self = shared_from_this()](beast::error_code) {});
    }

    tcp::socket& socket() { return stream_ ? beast::get_lowest_layer(*stream_).socket() : socket_; }

    /// Its waits end with an error, and with them the connection.
    void close() {
        beast::error_code ignored;
        socket().close(ignored);
    }

    std::string peer_;
    tcp::socket socket_;  ///< Until the TLS stream takes it over.
    asio::ssl::context& tls_;
    Services& services_;
    Patience patience_;
    std::unique_ptr<ConnectionBook::Place> place_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> answer_;
    bool keepAlive_ = false;
    bool isAnswered_ = true;  ///< Whether the services have answered the latest request.
};

}  // namespace

void serveConnection(tcp::socket socket, asio::ssl::context& tls, Services& services, ConnectionBook& book,
                     Patience patience) {
    beast::error_code ignored;  // A socket that is already dead fails at its handshake.
    socket.set_option(tcp::no_delay(true), ignored);
    std::make_shared<Connection>(std::move(socket), tls, services, patience)->start(book);
}

}  // namespace service
