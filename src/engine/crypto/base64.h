#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard base64, padded, on one line.
std::string base64Encode(std::string_view bytes);

/// Nothing unless the whole text is what `base64Encode` writes for some bytes.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
