#include "engine/crypto/base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

/// Runs one of OpenSSL's two block coders; empty when it refuses the input.
std::string convert(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
    std::string output(input.size() * 4 / 3 + 8, '\0');
    const int length =
        coder(reinterpret_cast<unsigned char*>(output.data()),
              reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    output.resize(length > 0 ? length : 0);
    return output;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    return convert(EVP_EncodeBlock, bytes);
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes = convert(EVP_DecodeBlock, text);
    // OpenSSL decodes padding as zero bytes, and accepts it anywhere.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (bytes.size() >= padding) bytes.resize(bytes.size() - padding);
    if (base64Encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace engine
