#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    /// Every byte has that value; 0 gives a clear picture.
    static Image filled(int width, int height, std::uint8_t value = 0);

    int bytesPerRow() const { return kBytesPerPixel * width; }
    std::size_t byteCount() const { return std::size_t{kBytesPerPixel} * width * height; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Pictures come from strangers too, and a tiny file can claim to be a huge one.
inline constexpr std::uint64_t kMostImagePixels = std::uint64_t{4096} * 4096;
/// A player's own picture is shown at about a hundred points, so a larger one is refused before it is read.
inline constexpr std::uint64_t kMostPicturePixels = std::uint64_t{2048} * 2048;
/// A file of that many pixels stored as plainly as either format allows (eight bytes each), and room for its
/// headers. A longer file is no picture that would be shown, and is not read.
inline constexpr std::size_t kMostPictureBytes = kMostPicturePixels * 8 + (std::size_t{1} << 20);

/// Decodes PNG and JPEG. Anything else, GIF included, gives nothing; so does a picture of more pixels than
/// `mostPixels`, which its header tells before any is decoded.
std::optional<Image> decodeImage(std::string_view bytes, std::uint64_t mostPixels = kMostImagePixels);
std::optional<Image> loadImage(const std::string& path);

bool savePng(const Image& image, const std::string& path);

}  // namespace engine
