#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// All of these may be called from any thread.

namespace service {

/// What one Argon2id hash costs. The default fits inside the game, which hashes once at every launch.
struct HashCost {
    unsigned passes = 2;
    std::size_t bytes = 19 << 20;
    /// Hashes computed side by side, one for each thread that hashes.
    std::size_t atOnce = 8;
};

/// Salted, and naming its own cost, so that the cost can change without locking anybody out.
std::string hashPassword(std::string_view password, HashCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

/// That many unpredictable bytes, in hexadecimal.
std::string randomHex(std::size_t bytes);

/// An unpredictable number from 0 to `limit` - 1.
unsigned randomBelow(unsigned limit);

/// A quick one-way digest, which is enough for a secret as long and random as a token.
std::string digest(std::string_view secret);

/// Compares in a time that does not tell how much of the secret was guessed.
bool secretsMatch(std::string_view given, std::string_view expected);

std::string md5Hex(std::string_view text);

}  // namespace service
