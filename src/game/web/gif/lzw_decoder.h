#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/web/gif/byte_reader.h"

namespace sanvoria::gif {

/// Expands the compressed pixels of one image.
class LzwDecoder {
public:
    static constexpr int kLargestMinimumCodeSize = 11;

    /// `input` stands at the image's first sub-block; the code size is at most `kLargestMinimumCodeSize`.
    LzwDecoder(ByteReader& input, int minimumCodeSize);

    /// The next colour index; nothing at the end of the data, or when it is broken.
    std::optional<int> readLzwByte();
    /// Whether the data ended at a code that no encoder can write, rather than running out.
    bool isBroken() const { return broken_; }

    /// Passes over the sub-blocks that are left, so that `input` stands behind the image.
    void finish();

private:
    static constexpr int kLongestCode = 12;
    static constexpr int kTableSize = 1 << kLongestCode;

    /// The string of an earlier code, and one more index.
    struct Entry {
        std::uint16_t prefix;
        std::uint16_t last;
    };

    std::optional<int> readLzwCode();
    bool expandNextCode();
    void clearTable();
    void addEntry(int prefix, int last);

    ByteReader& input_;
    std::string_view block_;
    bool blocksEnded_ = false;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;

    const int minimumCodeSize_;
    const int clearCode_ = 1 << minimumCodeSize_;
    const int endCode_ = clearCode_ + 1;
    int codeSize_ = 0;
    int nextCode_ = 0;
    /// An entry's prefix is always a lower code than its own, so no input can make a string endless.
    std::array<Entry, kTableSize> table_;
    std::optional<int> previousCode_;
    int previousFirstIndex_ = 0;
    std::vector<std::uint16_t> pending_;  ///< What is left of the current string, last index first.
    bool broken_ = false;
};

}  // namespace sanvoria::gif
