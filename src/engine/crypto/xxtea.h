#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// XXTEA over little-endian words: the data, padded with zeros, then its length in bytes. The key is cut or
/// padded with zeros to 16 bytes. Empty data gives an empty result.
std::string xxteaEncrypt(std::string_view data, std::string_view key);

/// Nothing when the length word does not fit the data, as happens with another key.
std::optional<std::string> xxteaDecrypt(std::string_view ciphertext, std::string_view key);

}  // namespace engine
