/*
 * Makes random identifiers, reads numbers and cuts UTF-8 text by characters instead of bytes.
 */
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "base/chance.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// The length of the UTF-8 character that starts with this byte; 0 when none does.
std::size_t characterLength(char lead) {
    // The leading one bits of a first byte give the length: 0xE4 is 11100100, so three bytes. A
    // single one marks a continuation byte, which starts no character.
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0) return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

}  // namespace

std::string Utils::randomString(std::size_t length) {
    std::string text(length, ' ');
    std::ranges::generate(text, [] { return kAlphabet[base::drawBelow(kAlphabet.size())]; });
    return text;
}

std::int64_t Utils::int64FromString(const std::string& text) {
    // Text without a leading number gives 0, and a number out of range gives the nearest 64-bit
    // limit.
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string Utils::trimStringToSize(std::string_view text, std::size_t first, std::size_t count) {
    std::string part;
    for (std::size_t index = 0; !text.empty(); ++index) {
        const std::size_t length = characterLength(text.front());
        // One bad byte empties the result, even when it comes after the wanted characters, because
        // the loop walks the whole text.
        if (length == 0) return {};
        // A last character that is cut short is dropped, and what was gathered before it is kept.
        if (length > text.size()) break;
        // Subtracting instead of adding `first` and `count` keeps a huge `count` from overflowing.
        if (index >= first && index - first < count) part += text.substr(0, length);
        text.remove_prefix(length);
    }
    return part;
}

}  // namespace sanvoria
