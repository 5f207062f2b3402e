#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asset_baker {

/// Straight alpha, in the byte order of the texture file.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    /// Throws a `BakeError` when the SVG cannot be drawn.
    static Bitmap fromSvg(const std::string& svg, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    /// Top row first.
    const std::vector<Pixel>& pixels() const { return pixels_; }

    /// Gives each transparent pixel the colour of its most solid neighbour, or filtering would darken every
    /// edge.
    void bleedColours();
    /// Copies the picture in and repeats its edge one pixel outwards, so filtering never reaches another
    /// frame.
    void pasteExtruded(const Bitmap& picture, int left, int top);

private:
    const Pixel& nearest(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace asset_baker
