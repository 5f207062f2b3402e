#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sanvoria::gif {

/// A cursor over the bytes of a GIF. A read that passes the end gives nothing, and so does every later one.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> read(std::size_t count);
    std::optional<std::uint8_t> readByte();

    /// One data sub-block; an empty one ends its series.
    std::optional<std::string_view> readDataBlock();
    /// The rest of a series of sub-blocks, joined.
    std::optional<std::string> readDataBlocks();

private:
    std::string_view rest_;
};

inline std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

inline std::uint16_t littleEndianAt(std::string_view bytes, std::size_t offset) {
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

}  // namespace sanvoria::gif
