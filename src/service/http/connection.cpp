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

#include <memory>
#include <optional>

namespace service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::uint64_t kLargestBody = 16UL * 1024;

/// Never empty, which would stand for the process itself.
std::string peerOf(const asio::ip::tcp::socket& socket) {
    beast::error_code error;
    const auto endpoint = socket.remote_endpoint(error);
    return error ? "unknown" : endpoint.address().to_string();
}

/// Owned by whatever it waits for: the socket, or a `Reply` in the services' hands. When nothing is left to
/// wait for, it ends and closes the socket.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, asio::ssl::context& tls, Services& services,
               std::chrono::milliseconds patience)
        : peer_(peerOf(socket)), stream_(std::move(socket), tls), services_(services), patience_(patience) {}

    void shakeHands() {
        limitWait();
        stream_.async_handshake(asio::ssl::stream_base::server,
                                [self = shared_from_this()](beast::error_code error) {
                                    if (!error) self->read();
                                });
    }

private:
    void read() {
        parser_.emplace().body_limit(kLargestBody);
        limitWait();
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Connection::onRead, shared_from_this()));
    }

    void onRead(beast::error_code error, std::size_t) {
        keepAlive_ = !error && parser_->keep_alive();
        if (error) return refuse(error);

        auto& message = parser_->get();
        const Request request{.method = std::string(message.method_string()),
                              .target = std::string(message.target()),
                              .authorization = std::string(message[http::field::authorization]),
                              .body = std::move(message.body()),
                              .peer = peer_};
        services_.handle(
            request, [self = shared_from_this()](Response response) { self->write(std::move(response)); });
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
        answer_ = {};
        answer_.result(static_cast<unsigned>(response.status));
        answer_.set(http::field::content_type, "application/json; charset=utf-8");
        answer_.keep_alive(keepAlive_);
        answer_.body() = std::move(response.body);
        answer_.prepare_payload();
        limitWait();
        http::async_write(stream_, answer_,
                          beast::bind_front_handler(&Connection::onWritten, shared_from_this()));
    }

    void onWritten(beast::error_code error, std::size_t) {
        if (error) return;
        if (keepAlive_) return read();
        limitWait();
        stream_.async_shutdown([self = shared_from_this()](beast::error_code) {});
    }

    void limitWait() { beast::get_lowest_layer(stream_).expires_after(patience_); }

    std::string peer_;
    beast::ssl_stream<beast::tcp_stream> stream_;
    Services& services_;
    std::chrono::milliseconds patience_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> answer_;
    bool keepAlive_ = false;
};

}  // namespace

void serveConnection(asio::ip::tcp::socket socket, asio::ssl::context& tls, Services& services,
                     std::chrono::milliseconds patience) {
    beast::error_code ignored;  // A socket that is already dead fails at its handshake.
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    std::make_shared<Connection>(std::move(socket), tls, services, patience)->shakeHands();
}

}  // namespace service
