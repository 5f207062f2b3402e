#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sanvoria::gif {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
    bool isGray() const { return red == green && green == blue; }
};

inline constexpr int kMostColors = 256;

/// Always `kMostColors` long: black beyond what the file gives.
using ColorTable = std::vector<Color>;

struct GifScreen {
    int width = 0;
    int height = 0;
    ColorTable colors;
    int colorCount = 0;
    std::optional<std::uint8_t> backgroundIndex;  ///< Only with a global colour table.
    std::uint8_t aspect = 0;
};

struct Image {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    ColorTable colors;
    std::optional<std::uint8_t> transparentIndex;
    std::vector<std::uint8_t> pixels;  ///< Colour indices, with the rows in the order of the file.
    std::bitset<kMostColors> usedIndices;
};

struct GraphicControl {
    std::uint8_t disposal = 0;
    bool waitsForInput = false;
    std::uint16_t delay = 0;  ///< In hundredths of a second.
};

struct Comment {
    std::string text;  ///< Latin-1, with line feeds.
};

struct Application {
    std::string bytes;
};

using Element = std::variant<Image, GraphicControl, Comment, Application>;

struct Gif {
    GifScreen screen;
    std::vector<Element> elements;
};

/// Makes the transparent pixels of every image opaque in that colour.
void MatteGIF(Gif& gif, Color matte);

}  // namespace sanvoria::gif
