/*
 * Test GIFs are assembled here byte by byte, so that tests control details an ordinary encoder
 * would hide, including wrong ones. The free functions make pixels and colour tables; the builder
 * writes header and global table on construction, then appends a block per chained call. Pixels
 * pass through optional interlacing, LZW compression and splitting into sub-blocks. Blocks land in
 * the file in call order.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/web/gif/gif.h"

namespace sanvoria::gif {

/// One image for `GifBuilder`.
struct Frame {
    int width = 0;
    std::vector<std::uint8_t> pixels;  ///< Top row first, also when interlaced.
    // When empty, the image uses the screen's table.
    std::vector<Color> localColors;
    bool interlaced = false;
    int left = 0;
    int top = 0;

    // Pixels that do not fill a last row are not counted: 10 pixels at width 4 give a height of 2.
    int height() const { return width > 0 ? static_cast<int>(pixels.size()) / width : 0; }
};

inline Frame noise(int width, int height, int colorCount) {
    // The seed is the colour count, so equal arguments give equal pixels in every run.
    std::mt19937 random(colorCount);
    Frame frame{.width = width, .pixels = std::vector<std::uint8_t>(width * height)};
    for (std::uint8_t& pixel : frame.pixels) pixel = random() % colorCount;
    return frame;
}

/// That many different colours, none of them gray.
inline std::vector<Color> hues(int count) {
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(7 * i)});
    return colors;
}

/// That many even steps from black to white.
inline std::vector<Color> grays(int count) {
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) {
        // Four steps give 0, 85, 170 and 255. The divisor needs a count of at least 2.
        const auto level = static_cast<std::uint8_t>(i * 255 / (count - 1));
        colors.push_back({level, level, level});
    }
    return colors;
}

/// Writes a GIF block by block. Colour tables have a power of two of entries.
class GifBuilder {
public:
    /// Without colours the file has no global table, and indices up to 255.
    explicit GifBuilder(const std::vector<Color>& colors, int background = 0, int aspect = 0)
        : indexBits_(colors.empty() ? 8 : bitsOf(colors)) {
        // The screen is declared as 1 by 1, whatever size the images have.
        addWords({1, 1});
        // The top bit announces a global table and the low three bits hold the index bits minus
        // one: 4 colours give 2 bits and the byte 0x81.
        add({(colors.empty() ? 0 : 0x80) | (indexBits_ - 1), background, aspect});
        addColors(colors);
    }

    GifBuilder& extension(int label, std::string_view data) {
        add({'!', label});
        addSubBlocks(data);
        return *this;
    }

    GifBuilder& transparent(int index) {
        // Four data bytes: a flag that the index is in use, two of zero delay, and the index. It
        // applies to the image that follows, so it must be called before that image.
        return extension(0xF9, std::string{1, 0, 0, static_cast<char>(index)});
    }

    /// `claimedHeight` makes the descriptor lie.
    GifBuilder& image(const Frame& frame, std::optional<int> claimedHeight = {}) {
        const bool local = !frame.localColors.empty();
        // A local table sets the code size for this image alone.
        const int indexBits = local ? bitsOf(frame.localColors) : indexBits_;
        add({','});
        addWords({frame.left, frame.top, frame.width, claimedHeight.value_or(frame.height())});
        add({(local ? 0x80 | (indexBits - 1) : 0) | (frame.interlaced ? 0x40 : 0)});
        addColors(frame.localColors);
        // GIF allows no LZW code size below 2, so even a two-colour image uses 2.
        const int codeSize = std::max(indexBits, 2);
        add({codeSize});
        addSubBlocks(compress(frame.interlaced ? interlace(frame) : frame.pixels, codeSize));
        return *this;
    }

    /// An image of the screen's colours whose data is these codes as they stand, each of `codeSize` bits.
    GifBuilder& imageOfCodes(int width, int height, std::initializer_list<unsigned> codes, int codeSize) {
        std::string packed;
        std::size_t bitCount = 0;
        for (const unsigned code : codes) {
            // Bits fill each byte from the lowest up, and codes may cross bytes. With 3 bits each,
            // the codes 4 and 1 become 0x0C. The width stays fixed here, whereas the compressor
            // widens its codes as it goes.
            for (int bit = 0; bit < codeSize; ++bit, ++bitCount) {
                if (bitCount % 8 == 0) packed += '\0';
                packed.back() |= (code >> bit & 1) << bitCount % 8;
            }
        }
        return imageOfData(width, height, subBlocks(packed));
    }

    /// An image of the screen's colours whose data sub-blocks, and what ends them, are these bytes.
    GifBuilder& imageOfData(int width, int height, std::string_view data) {
        add({','});
        addWords({0, 0, width, height});
        add({0, std::max(indexBits_, 2)});
        // Nothing is added to the data, so the caller supplies the length bytes and the closing
        // zero.
        bytes_ += data;
        return *this;
    }

    // The trailer goes on a copy, so the builder can be extended and read again.
    std::string bytes() const { return bytes_ + ";"; }

private:
    // This is the exponent only for a power of two: 4 entries give 2 bits, but 6 would give 1.
    static int bitsOf(const std::vector<Color>& colors) { return std::countr_zero(colors.size()); }

    static std::vector<std::uint8_t> interlace(const Frame& frame) {
        std::vector<std::uint8_t> stored;
        // The pairs are the first row and the step of the four passes. Five rows are stored in the
        // order 0, 4, 2, 1, 3.
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = first; y < frame.height(); y += step) {
                std::copy_n(&frame.pixels[y * frame.width], frame.width, std::back_inserter(stored));
            }
        }
        return stored;
    }

    /// LZW that goes on with a full table for a while before it clears it.
    static std::string compress(const std::vector<std::uint8_t>& pixels, int minimumCodeSize) {
        constexpr unsigned kTableSize = 4096;
        const unsigned clearCode = 1U << minimumCodeSize;
        std::map<std::pair<unsigned, std::uint8_t>, unsigned> table;
        // The two codes after the pixel values are reserved for clear and end. At code size 2
        // these are 4 and 5, and the first new entry is 6.
        unsigned nextCode = clearCode + 2;
        std::string packed;
        std::size_t bitCount = 0;
        const auto put = [&](unsigned code) {
            // The width follows the highest code a decoder can expect at this point: 3 bits while
            // the next code is 6 to 8, 4 bits from 9 on. The cap keeps it at 12 bits once the
            // table is full.
            const int size = std::bit_width(std::min(nextCode, kTableSize) - 1);
            for (int bit = 0; bit < size; ++bit, ++bitCount) {
                if (bitCount % 8 == 0) packed += '\0';
                packed.back() |= (code >> bit & 1) << bitCount % 8;
            }
        };

        put(clearCode);
        for (auto pixel = pixels.begin(); pixel != pixels.end();) {
            unsigned code = *pixel++;
            while (pixel != pixels.end() && table.contains({code, *pixel})) code = table[{code, *pixel++}];
            put(code);
            // A new entry is the string just written plus the pixel after it. The last string has
            // no such pixel, and a full table takes no more entries.
            if (pixel != pixels.end() && nextCode < kTableSize) table[{code, *pixel}] = nextCode;
            // The counter runs on past 4096 although entries stop there, so it also measures how
            // long the full table has been in use.
            if (++nextCode == kTableSize + 500) {
                // The clear code has to go out before the reset, because it is still read at the
                // old width of 12 bits.
                put(clearCode);
                table.clear();
                nextCode = clearCode + 2;
            }
        }
        put(clearCode + 1);
        return packed;
    }

    void add(std::initializer_list<int> bytes) { bytes_.append(bytes.begin(), bytes.end()); }

    void addWords(std::initializer_list<int> words) {
        // Words are stored low byte first: 2049 is 0x0801 and becomes 01 08.
        for (const int word : words) add({word & 0xFF, word >> 8});
    }

    void addColors(const std::vector<Color>& colors) {
        for (const Color& color : colors) add({color.red, color.green, color.blue});
    }

    static std::string subBlocks(std::string_view data) {
        std::string blocks;
        // Each block is led by its length, at most 255, and a zero ends the list. 600 bytes become
        // blocks of 255, 255 and 90; empty data becomes the zero alone.
        for (std::size_t start = 0; start < data.size(); start += 255) {
            const std::string_view block = data.substr(start, 255);
            blocks += static_cast<char>(block.size());
            blocks += block;
        }
        return blocks + '\0';
    }

    void addSubBlocks(std::string_view data) { bytes_ += subBlocks(data); }

    std::string bytes_ = "GIF89a";
    int indexBits_;
};

}  // namespace sanvoria::gif
