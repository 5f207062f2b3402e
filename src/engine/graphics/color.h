/*
 * A colour of eight bits a channel, opaque white by default, so that a colour given as three
 * channels, like the constants, is opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr Color withAlpha(std::uint8_t newAlpha) const { return {red, green, blue, newAlpha}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
