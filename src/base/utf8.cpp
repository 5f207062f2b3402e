/*
 * Translates between UTF-8 and code points, and builds checking and cutting on the same rules.
 * Decoding takes one character at a time off the front and does not fail: a bad byte becomes the
 * replacement character and decoding goes on at the next byte. Encoding puts the same replacement
 * in place of a code that is no character.
 */
#include "base/utf8.h"

#include <array>
#include <bit>

namespace base {
namespace {

/// By encoded length: the smallest character that needs it.
constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The range from 0xD800 to 0xDFFF is set aside for UTF-16 surrogates.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The defaults are the answer for a bad byte. The length of 1 keeps the loop in `decodeUtf8`
// moving.
struct Decoded {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
};

// The text must not be empty.
Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte tell the length: 0xE2 is 11100010, so three bytes. None
    // means ASCII, and a single one is a continuation byte with no start.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return {};

    // Drops the length marker: of 0xE2, the mask 0x0F leaves 2. The bytes 0x82 and 0xAC then add
    // six bits each, which makes 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) return {};
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses a character written longer than it needs: 0xC0 0x80 gives 0, but two bytes start at
    // 0x80.
    return character >= kSmallest[length] && isCharacter(character) ? Decoded{character, length} : Decoded{};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded next = decodeFirst(text);
        characters += next.character;
        text.remove_prefix(next.length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isCharacter(character)) character = kReplacementCharacter;
        int length = 4;
        while (character < kSmallest[length]) --length;
        // For three bytes this is 0x1FE0, of which the cast to `char` keeps the marker 0xE0.
        const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(marker | character >> 6 * (length - 1));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            text += static_cast<char>(0x80 | (character >> shift & 0x3F));
        }
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    // A bad byte comes back as the three bytes of the replacement character, so the texts differ.
    // A replacement character that was properly in the text survives.
    return encodeUtf8(decodeUtf8(text)) == text;
}

std::string_view cutUtf8(std::string_view text, std::size_t bytes) {
    // Past this line `text[bytes]` exists. It is the first byte left out; while it continues a
    // character, the cut moves back, so a two-byte character cut at 1 leaves nothing.
    if (text.size() <= bytes) return text;
    while (bytes > 0 && isContinuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace base
