/*
 * Serves HTTP, HTTPS or WebSocket clients on a loopback port, with blocking calls throughout. The
 * constructors differ only in the function they give `Listener`, which accepts on one thread and
 * runs that function on a new thread for each connection. Handlers therefore run concurrently when
 * there are several connections, and must guard what they share. Blocked threads are woken by
 * shutting their sockets down, on which the destructor depends.
 */
#include "support/loopback_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <list>
#include <mutex>
#include <thread>

#include "base/format.h"

namespace support {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

template <class Socket>
void serveHttp(const LoopbackServer::HttpHandler& handler, Socket& socket) {
    // Lives as long as the connection, because a read may take in bytes that belong to the next
    // request.
    beast::flat_buffer buffer;
    // Ends only by an exception, such as the one `http::read` throws when the client closes;
    // `Listener::serve` catches it.
    for (;;) {
        http::request<http::string_body> message;
        http::read(socket, buffer, message);
        LoopbackServer::Request request{
            std::string(message.method_string()), std::string(message.target()), {}, message.body()};
        for (const auto& field : message) request.headers.emplace(field.name_string(), field.value());

        auto reply = handler(request);
        // The connection stays open and the next request is read, so the client is left waiting
        // rather than cut off.
        if (!reply) continue;
        http::response<http::string_body> response(http::status(reply->status), message.version(),
                                                   std::move(reply->body));
        for (const auto& [name, value] : reply->headers) response.set(name, value);
        // Sets the length header from the body, so it has to follow the body and come before the
        // write.
        response.prepare_payload();
        http::write(socket, response);
    }
}

void serveWebSocket(const LoopbackServer::WebSocketHandler& handler, tcp::socket& socket) {
    beast::flat_buffer buffer;
    http::request<http::string_body> upgrade;
    http::read(socket, buffer, upgrade);
    beast::websocket::stream<tcp::socket&, /*deflateSupported=*/false> stream(socket);
    stream.accept(upgrade);
    handler({.target = std::string(upgrade.target()),
             .send = [&](std::string_view text) { stream.write(asio::buffer(text)); },
             .receive = [&]() -> std::optional<std::string> {
                 beast::error_code error;
                 // A read appends to the buffer, so without this each message would begin with the
                 // one before it.
                 buffer.clear();
                 stream.read(buffer, error);
                 if (error) return std::nullopt;
                 return beast::buffers_to_string(buffer.data());
             }});
}

}  // namespace

class LoopbackServer::Listener {
public:
    explicit Listener(std::function<void(tcp::socket&)> serve) : serve_(std::move(serve)) {}
    // The order matters. Shutting the acceptor down ends the blocking accept, and once that thread
    // is joined `connections_` can no longer grow, so the loop needs no lock. Each connection is
    // then cut to wake its handler before the join waits for it.
    ~Listener() {
        cut(acceptor_);
        thread_.join();
        for (Connection& connection : connections_) {
            cut(connection.cutter);
            connection.thread.join();
        }
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    // Finished connections stay in the list, so the count never falls.
    std::size_t connections() {
        const std::lock_guard lock(mutex_);
        return connections_.size();
    }

private:
    struct Connection {
        tcp::socket socket;
        /// A copy for cutting the connection, which stays valid when its handler closes the socket.
        tcp::socket cutter;
        std::thread thread;
    };

    void acceptAll() {
        for (;;) {
            beast::error_code error;
            tcp::socket socket = acceptor_.accept(error);
            if (error) return;
            // The duplicate is a second descriptor for the same connection, so a shutdown through
            // it also ends reads and writes on the first.
            tcp::socket cutter(context_, tcp::v4(), ::dup(socket.native_handle()));
            // Taken only after the blocking accept, or `connections` would wait for the next
            // client.
            const std::lock_guard lock(mutex_);
            // The thread keeps this reference, which holds because a list does not move its
            // elements as it grows.
            Connection& connection =
                connections_.emplace_back(Connection{std::move(socket), std::move(cutter)});
            connection.thread = std::thread([this, &connection] { serve(connection); });
        }
    }

    void serve(Connection& connection) {
        try {
            serve_(connection.socket);
        } catch (const beast::system_error&) {
            // The client has gone, which is how every HTTP connection ends.
        }
        // Tells the client that the connection is over, since the sockets themselves stay open
        // until the listener is destroyed.
        cut(connection.cutter);
    }

    static void cut(auto& socket) { ::shutdown(socket.native_handle(), SHUT_RDWR); }

    const std::function<void(tcp::socket&)> serve_;
    asio::io_context context_;
    // Port 0 has the system choose a free one, which `port` then reads back.
    tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
    std::mutex mutex_;
    std::list<Connection> connections_;
    // Must stay the last member: the thread starts during construction and uses the members above
    // at once.
    std::thread thread_{&Listener::acceptAll, this};
};

LoopbackServer::LoopbackServer(HttpHandler handler)
    : scheme_("http"),
      listener_(std::make_unique<Listener>(std::bind_front(serveHttp<tcp::socket>, std::move(handler)))) {}

LoopbackServer::LoopbackServer(HttpHandler handler, const std::string& certificate,
                               const std::string& privateKey)
    : scheme_("https") {
    const auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    tls->use_certificate_chain_file(certificate);
    tls->use_private_key_file(privateKey, asio::ssl::context::pem);
    // The handshake runs on the connection's own thread, so a slow client does not hold up the
    // accepting, and a failed handshake ends only that connection.
    listener_ = std::make_unique<Listener>([tls, handler = std::move(handler)](tcp::socket& socket) {
        asio::ssl::stream<tcp::socket&> stream(socket, *tls);
        stream.handshake(asio::ssl::stream_base::server);
        serveHttp(handler, stream);
    });
}

LoopbackServer::LoopbackServer(WebSocketHandler handler)
    : scheme_("ws"),
      listener_(std::make_unique<Listener>(std::bind_front(serveWebSocket, std::move(handler)))) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(std::string_view path) const {
    return base::format("%s://127.0.0.1:%d%s", scheme_, listener_->port(), path);
}

std::size_t LoopbackServer::connections() const {
    return listener_->connections();
}

}  // namespace support
