#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>

#include "service/services.h"

namespace service {

/// Speaks HTTPS on the socket, one request after another, until the peer leaves, talks nonsense, or takes
/// longer than `patience` over a handshake, a request or taking an answer. Returns at once.
void serveConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Services& services,
                     std::chrono::milliseconds patience);

}  // namespace service
