#pragma once

#include <string_view>

namespace service {

/// Writes a refusal (a 429, a 403, a stranger closed, a long-poll answered early) to the log with its reason,
/// at most once a `kRefusalLogSeconds` for each address, by its `addressKey`, and reason: an operator sees an
/// attack, and the attack does not fill the log. `reason` names the kind of refusal, without figures that
/// change from one to the next. Safe to call from any thread.
void logRefusal(std::string_view address, std::string_view reason);

}  // namespace service
