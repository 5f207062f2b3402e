/*
 * Hashes the bytes in one OpenSSL call and writes each digest byte as two digits, 10 as `0a`; a
 * failed call gives an empty string.
 */
#include "engine/crypto/md5.h"

#include <openssl/evp.h>

#include <array>

#include "base/format.h"

namespace engine {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
    std::string text;
    for (const unsigned char byte : digest) text += base::format("%02x", byte);
    return text;
}

}  // namespace engine
