/*
 * Walks through the GIF's bytes from front to back and hands out views into them; only
 * readDataBlocks copies, to join sub-blocks.
 */
#include "game/web/gif/byte_reader.h"

#include "game/web/gif/report.h"

namespace sanvoria::gif {

std::optional<std::string_view> ByteReader::read(std::size_t count) {
    // substr stops at the end, so a short read uses up what is left: with 3 bytes left, read(6)
    // empties the rest and gives nothing.
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(bytes.size());
    if (bytes.size() < count) return std::nullopt;
    return bytes;
}

std::optional<std::uint8_t> ByteReader::readByte() {
    const auto bytes = read(1);
    if (!bytes) return std::nullopt;
    return byteAt(*bytes, 0);
}

std::optional<std::string_view> ByteReader::readDataBlock() {
    const auto length = readByte();
    if (!length) {
        report("error in getting DataBlock size");
        return std::nullopt;
    }
    const auto block = read(*length);
    if (!block) report("error in reading DataBlock");
    return block;
}

std::optional<std::string> ByteReader::readDataBlocks() {
    std::string joined;
    while (const auto block = readDataBlock()) {
        // A length byte of zero gives the empty block that ends the series. If the bytes run out
        // first, what was joined is dropped.
        if (block->empty()) return joined;
        joined += *block;
    }
    return std::nullopt;
}

}  // namespace sanvoria::gif
