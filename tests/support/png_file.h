#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace support {

/// The parts of a PNG file, for the files that no writer would make.
struct PngFile {
    enum ColorType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6 };

    static std::string word(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

    static std::string chunk(std::string_view name, std::string_view content) {
        std::string named = std::string(name) + std::string(content);
        const auto* bytes = reinterpret_cast<const Bytef*>(named.data());
        return word(content.size()) + named + word(crc32(0, bytes, named.size()));
    }

    static std::string deflated(std::string_view bytes) {
        uLongf size = compressBound(bytes.size());
        std::string packed(size, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION);
        packed.resize(size);
        return packed;
    }

    /// `rows` are the filtered rows, each with its filter byte.
    std::string bytes(std::string_view rows) const {
        const std::string header = word(width) + word(height) + char(bitDepth) + char(colorType) + '\0' +
                                   '\0' + char(interlaced ? 1 : 0);
        return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + beforeData + chunk("IDAT", deflated(rows)) +
               afterData + chunk("IEND", "");
    }

    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int bitDepth = 8;
    ColorType colorType = Rgba;
    bool interlaced = false;
    std::string beforeData;  ///< Whole chunks between the header and the pixels,
    std::string afterData;   ///< and between the pixels and the end.
};

/// A whole black PNG of one bit a pixel, which is how a small file gets to be a huge picture.
inline std::string blackPng(std::uint32_t width, std::uint32_t height) {
    const PngFile file{.width = width, .height = height, .bitDepth = 1, .colorType = PngFile::Gray};
    return file.bytes(std::string((1 + (width + 7) / 8) * height, '\0'));
}

}  // namespace support
