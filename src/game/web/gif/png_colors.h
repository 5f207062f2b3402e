#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/web/gif/gif.h"

namespace sanvoria::gif {

/// How the colours of a GIF image go into a PNG. A sample is a gray level or a palette index.
struct PngColors {
    int bitDepth = 8;
    std::vector<Color> palette;  ///< Empty for a gray picture.
    std::array<std::uint8_t, kMostColors> sampleOfIndex{};
    std::optional<std::uint8_t> transparentSample;  ///< In a palette, always the first entry.
    std::optional<std::uint8_t> backgroundSample;   ///< Nothing when the bit depth cannot express it.

    bool isGray() const { return palette.empty(); }
};

/// Gray when that loses nothing and takes no more bits than a palette.
PngColors choosePngColors(const GifScreen& screen, const Image& image);

}  // namespace sanvoria::gif
