/*
 * Turns the bytes of a PNG or JPEG into rows of four-byte pixels, and saves such pixels as PNG.
 * The first bytes choose the decoder, whatever the file is called. Both decoders are given the
 * limit on pixels; for a JPEG, the segments are walked here to find the size before SDL_image is
 * called.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>

#include <memory>

#include "base/files.h"
#include "engine/graphics/png_reader.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Zero beyond the end of the bytes.
std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(offset, length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// Walks the segments up to the frame header.
std::uint64_t pixelsOfJpeg(std::string_view bytes) {
    constexpr std::uint64_t kFill = 0xFF;
    // Past the two bytes of the signature. A file cut short ends the walk, since `bigEndian` then
    // gives 0, which is not the fill byte.
    std::size_t offset = 2;
    while (bigEndian(bytes, offset, 1) == kFill) {
        const std::uint64_t marker = bigEndian(bytes, offset + 1, 1);
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
        // C4, C8 and CC lie among the frame headers' markers but do not start a frame.
        const bool isFrameHeader = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!hasLength) break;
        // After the marker's two bytes come two of length and one of precision, then the height
        // and the width. If either is missing, the product is 0 and the picture is refused.
        if (isFrameHeader) return bigEndian(bytes, offset + 5, 2) * bigEndian(bytes, offset + 7, 2);
        // A repeated fill byte is passed singly. A length counts its own two bytes but not the
        // marker's: 16 moves the walk on by 18.
        offset += marker == kFill ? 1 : 2 + bigEndian(bytes, offset + 2, 2);
    }
    return 0;
}

/// SDL_image reads JPEG; a JPEG's header tells its size before any pixel is decoded.
std::optional<Image> readJpeg(std::string_view bytes, std::uint64_t mostPixels) {
    const std::uint64_t pixels = pixelsOfJpeg(bytes);
    if (pixels == 0 || pixels > mostPixels) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    Surface surface(IMG_LoadJPG_RW(source));
    // The loader leaves the source open, so it is closed here whether or not decoding succeeded.
    SDL_RWclose(source);
    // The converted surface is made before `reset` frees the one it is made from.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{surface->w, surface->h, {rgba, rgba + std::ptrdiff_t{surface->pitch} * surface->h}};
}

struct Format {
    std::string_view signature;
    std::optional<Image> (*decode)(std::string_view bytes, std::uint64_t mostPixels);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", readPng},
    {"\xFF\xD8", readJpeg},
};

}  // namespace

Image Image::filled(int width, int height, std::uint8_t value) {
    Image image{width, height, {}};
    image.pixels.assign(image.byteCount(), value);
    return image;
}

std::optional<Image> decodeImage(std::string_view bytes, std::uint64_t mostPixels) {
    for (const Format& format : kFormats) {
        if (bytes.starts_with(format.signature)) return format.decode(bytes, mostPixels);
    }
    return std::nullopt;
}

std::optional<Image> loadImage(const std::string& path) {
    return decodeImage(base::readFile(path).value_or(""));
}

bool savePng(const Image& image, const std::string& path) {
    // SDL takes the size on trust, so too few bytes would have it read beyond the vector.
    if (image.pixels.size() != image.byteCount()) return false;
    // The surface borrows the pixels without copying or freeing them, and saving only reads them,
    // hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                             image.width, image.height, 32,
                                                             image.bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
