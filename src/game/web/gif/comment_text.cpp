/*
 * Translates a comment byte by byte through a table built at compile time, and settles the line
 * ends on the way: line feeds pass through the table unchanged, and carriage returns are handled
 * apart.
 */
#include "game/web/gif/comment_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "game/web/gif/byte_reader.h"

namespace sanvoria::gif {
namespace {

/// Code page 437 to Latin-1. Box drawings become ASCII look-alikes, and what Latin-1 lacks a space.
constexpr std::array<std::uint8_t, 256> c_437_l1 = [] {
    // clang-format off
    constexpr std::array<std::uint8_t, 128> kUpperHalf{
        199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,
        201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 162, 163, 165,  32,  32,
        225, 237, 243, 250, 241, 209, 170, 186, 191,  32, 172, 189, 188, 161, 171, 187,
         42,  37,  35, 124,  43,  43,  43,  43,  43,  43,  43, 124,  43,  43,  43,  43,
         43,  43,  43,  43,  45,  43,  43,  43,  43,  43,  43,  43,  43,  61,  43,  43,
         43,  43,  43,  43,  43,  43,  43,  43,  43,  43,  43,  32,  32,  32,  32,  32,
         32, 223,  32,  32,  32,  32, 181,  32,  32,  32,  32,  32,  32,  32,  32,  32,
         32, 177,  32,  32,  32,  32, 247,  32, 176,  32, 183,  32,  32, 178,  32, 160,
    };
    // clang-format on
    std::array<std::uint8_t, 256> table{};
    // The lower half maps to itself, and the upper half is laid over 128 to 255, so that byte 128
    // becomes 199.
    std::iota(table.begin(), table.begin() + 128, 0);
    std::ranges::copy(kUpperHalf, table.begin() + 128);
    table[20] = 182;  // Pilcrow
    table[21] = 167;  // Section sign
    return table;
}();

}  // namespace

std::string convertComment(std::string_view comment) {
    std::string text;
    for (; !comment.empty(); comment.remove_prefix(1)) {
        if (comment.front() != '\r') {
            text += static_cast<char>(c_437_l1[byteAt(comment, 0)]);
        } else if (comment.size() > 1 && comment[1] != '\n') {
            // Only a carriage return with some other character behind it becomes a line feed.
            // Before a line feed it is dropped, as that one follows anyway, and at the very end it
            // is dropped too: "a\r\nb" and "a\rb" both give "a\nb".
            text += '\n';
        }
    }
    return text;
}

}  // namespace sanvoria::gif
