/*
 * Encrypts in place over a ring of 32-bit words, adding to each word what `mix` makes of its two
 * neighbours. `mix` does not read the word at `index` itself, so decryption can form the same
 * value again and subtract it, provided that it walks the words and the rounds in exactly the
 * reverse order.
 */
#include "engine/crypto/xxtea.h"

#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

std::size_t wordsFor(std::size_t bytes) {
    return (bytes + 3) / 4;
}

Words pack(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t i = 0; i < bytes.size() && i / 4 < count; ++i) {
        // By way of `uint8_t`, since a negative `char` would otherwise spread its sign over the
        // higher bytes.
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (i % 4 * 8);
    }
    return words;
}

std::string unpack(const Words& words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

std::uint32_t roundsFor(const Words& block) {
    // Short blocks get more rounds: 2 words get 6 + 26 = 32, while 53 words or more get 6.
    return 6 + 52 / block.size();
}

/// What a round adds to one word, made from its two neighbours in the ring.
std::uint32_t mix(const Words& block, std::size_t index, std::uint32_t round, const Words& key) {
    const std::uint32_t sum = round * kDelta;
    const std::uint32_t before = block[(index + block.size() - 1) % block.size()];
    const std::uint32_t after = block[(index + 1) % block.size()];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(index ^ sum >> 2) % kKeyWords] ^ before));
}

}  // namespace

std::string xxteaEncrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    const Words keyWords = pack(key, kKeyWords);
    Words block = pack(data, wordsFor(data.size()));
    block.push_back(data.size());
    for (std::uint32_t round = 1; round <= roundsFor(block); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += mix(block, i, round, keyWords);
    }
    return unpack(block, block.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view ciphertext, std::string_view key) {
    // The shortest ciphertext holds one word of data and the length word.
    if (ciphertext.size() < 8 || ciphertext.size() % 4 != 0) return std::nullopt;
    const Words keyWords = pack(key, kKeyWords);
    Words block = pack(ciphertext, wordsFor(ciphertext.size()));
    for (std::uint32_t round = roundsFor(block); round >= 1; --round) {
        for (std::size_t i = block.size(); i-- > 0;) block[i] -= mix(block, i, round, keyWords);
    }
    const std::size_t length = block.back();
    // A length of 5 takes 2 words of data, so it fits only a block of 3.
    if (wordsFor(length) != block.size() - 1) return std::nullopt;
    return unpack(block, length);
}

}  // namespace engine
