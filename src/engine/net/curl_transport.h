#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http_transport.h"

namespace engine {

/// A longer answer fails its request.
inline constexpr std::size_t kMostHttpBodyBytes = 16 << 20;

/// The real network: all transfers on one thread of their own, over connections that are kept alive. It
/// speaks http and https only, also after a redirect, and verifies certificates.
std::shared_ptr<HttpTransport> makeCurlTransport();

}  // namespace engine
