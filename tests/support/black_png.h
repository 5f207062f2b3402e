#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace support {

/// A whole black PNG of one bit a pixel, which is how a small file gets to be a huge picture.
inline std::string blackPng(std::uint32_t width, std::uint32_t height) {
    using namespace std::string_literals;
    const auto word = [](std::uint32_t n) {
        return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    };
    const auto chunk = [&](const std::string& content) {
        const auto* bytes = reinterpret_cast<const Bytef*>(content.data());
        return word(content.size() - 4) + content + word(crc32(0, bytes, content.size()));
    };
    const std::vector<Bytef> rows((1 + (width + 7) / 8) * height);
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size());
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR" + word(width) + word(height) + "\1\0\0\0\0"s) +
           chunk("IDAT" + packed.substr(0, size)) + chunk("IEND");
}

}  // namespace support
