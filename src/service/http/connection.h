#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>

#include "service/http/connection_book.h"
#include "service/services.h"

namespace service {

/// How long a connection may take before it is closed.
struct Patience {
    /// Between two requests on a connection that is kept alive, and over the request itself.
    std::chrono::milliseconds idle;
    /// Over an answer, and over saying goodbye.
    std::chrono::milliseconds answer;
};

/// Speaks HTTPS on the socket, one request after another, until the peer leaves, talks nonsense, takes too
/// long, or the book closes it. The TLS handshake and the first request must come within the book's greeting.
/// Returns at once.
void serveConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Services& services,
                     ConnectionBook& book, Patience patience);

}  // namespace service
