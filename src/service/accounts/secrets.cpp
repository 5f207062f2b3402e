/*
 * Wraps libsodium for passwords, random values and comparison, and OpenSSL for digests, giving
 * bytes back as lowercase hexadecimal. Functions that need libsodium's set-up start it themselves,
 * so callers have no order to keep.
 */
#include "service/accounts/secrets.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace service {
namespace {

void startSodium() {
    // Starting it again is harmless and returns 1; only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hex(std::span<const unsigned char> bytes) {
    std::string text(2 * bytes.size(), '\0');
    // libsodium also writes a closing zero, which lands on the string's own terminator; hence the
    // size plus one.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

std::string hexDigest(std::string_view text, const EVP_MD* method) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes;
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), bytes.data(), &size, method, nullptr)) {
        throw std::runtime_error("cannot compute a digest");
    }
    // Only `size` bytes of the buffer are filled: 32 for SHA-256, which become 64 digits.
    return hex({bytes.data(), size});
}

}  // namespace

std::string hashPassword(std::string_view password, HashCost cost) {
    startSodium();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash;
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), cost.passes, cost.bytes)) {
        throw std::runtime_error("out of memory for a password hash");
    }
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    startSodium();
    // Salt and cost are read from the hash itself, so no `HashCost` is needed here.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomHex(std::size_t bytes) {
    startSodium();
    std::vector<unsigned char> noise(bytes);
    randombytes_buf(noise.data(), noise.size());
    return hex(noise);
}

unsigned randomBelow(unsigned limit) {
    startSodium();
    // Unlike a plain remainder, this favours no number; a limit of 0 or 1 gives 0.
    return randombytes_uniform(limit);
}

std::string digest(std::string_view secret) {
    return hexDigest(secret, EVP_sha256());
}

bool secretsMatch(std::string_view given, std::string_view expected) {
    // Lengths come first because `sodium_memcmp` reads the same number of bytes from both.
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

std::string md5Hex(std::string_view text) {
    return hexDigest(text, EVP_md5());
}

}  // namespace service
