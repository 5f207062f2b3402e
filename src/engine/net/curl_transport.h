#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http_transport.h"

namespace engine {

/// A longer answer fails its request.
inline constexpr std::size_t kMostHttpBodyBytes = 16 << 20;

/// Further transfers to a host wait for one of these connections. A burst of requests would otherwise open
/// one each, more than a server admits from one address (the game service: 32), and the rest would fail.
inline constexpr long kMostConnectionsPerHost = 8;

/// The real network: all transfers on one thread of their own, over connections that are kept alive. It
/// speaks http and https only, also after a redirect, and verifies certificates. A crowd of players that
/// share one address, each with a connection of his own, takes more than the game's own few.
std::shared_ptr<HttpTransport> makeCurlTransport(long connectionsPerHost = kMostConnectionsPerHost);

}  // namespace engine
