#pragma once

#include <string_view>

namespace service {

/// Writes a refusal (a 429, a 403, a stranger closed, a long-poll answered early) to the log with its reason,
/// at most once a `kRefusalLogSeconds` for each address, by its `addressKey`, and reason: an operator sees an
/// attack, and the attack does not fill the log. `reason` names the kind of refusal, without figures that
/// change from one to the next. Safe to call from any thread.
void logRefusal(std::string_view address, std::string_view reason);

/// Writes a connection that failed (its TLS handshake, or the reading of a request) to the log with its
/// reason, as `logRefusal` does, so that an operator sees a certificate or TLS mismatch.
void logConnectionFailure(std::string_view address, std::string_view reason);

}  // namespace service
