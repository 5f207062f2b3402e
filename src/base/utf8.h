#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Every byte that is not part of a valid character gives `kReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

bool isValidUtf8(std::string_view text);

/// The longest start of the text that has at most `bytes` bytes and does not end inside a character.
std::string_view cutUtf8(std::string_view text, std::size_t bytes);

}  // namespace base
