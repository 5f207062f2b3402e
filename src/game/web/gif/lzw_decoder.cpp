/*
 * Decodes LZW data on demand, one colour index per call. readLzwByte serves from pending_ and,
 * when that is empty, has expandNextCode read a code, unfold its string and add a table entry.
 */
#include "game/web/gif/lzw_decoder.h"

#include "game/web/gif/report.h"

namespace sanvoria::gif {

LzwDecoder::LzwDecoder(ByteReader& input, int minimumCodeSize)
    : input_(input), minimumCodeSize_(minimumCodeSize) {
    clearTable();
}

std::optional<int> LzwDecoder::readLzwByte() {
    // The string is held backwards, so its next index is taken from the back.
    if (pending_.empty() && (broken_ || !expandNextCode())) return std::nullopt;
    const int index = pending_.back();
    pending_.pop_back();
    return index;
}

void LzwDecoder::finish() {
    // blocksEnded_ keeps a second call, or one after the terminator was read, from eating into the
    // next block.
    if (!blocksEnded_ && !input_.readDataBlocks()) report("missing EOD in data stream (common occurrence)");
    blocksEnded_ = true;
    block_ = {};
    bitCount_ = 0;
}

std::optional<int> LzwDecoder::readLzwCode() {
    for (; bitCount_ < codeSize_; bitCount_ += 8) {
        if (block_.empty() && !blocksEnded_) block_ = input_.readDataBlock().value_or("");
        blocksEnded_ = block_.empty();
        if (blocksEnded_) return std::nullopt;
        // Codes are packed from the lowest bit up and may span bytes. At 3 bits, the byte 10001100
        // gives 4, then 1, and its top bits 10 become the low bits of the next code.
        bits_ |= byteAt(block_, 0) << bitCount_;
        block_.remove_prefix(1);
    }
    const int code = static_cast<int>(bits_ & ((1U << codeSize_) - 1));
    bits_ >>= codeSize_;
    bitCount_ -= codeSize_;
    return code;
}

bool LzwDecoder::expandNextCode() {
    std::optional<int> code = readLzwCode();
    for (; code == clearCode_; code = readLzwCode()) clearTable();
    if (code == endCode_) finish();
    if (!code || code == endCode_) return false;

    // A code that the table does not hold yet is the previous string followed by its own first index. Only
    // the next free code can be one; anything beyond it, or a new code with nothing before it, ends the data.
    const bool isNew = *code >= nextCode_;
    if (isNew && (*code > nextCode_ || !previousCode_)) {
        report("code %d where the next free code is %d: the image's data ends there", *code, nextCode_);
        broken_ = true;
        return false;
    }
    // This entry must exist before the walk below, which starts at it.
    if (isNew) addEntry(*previousCode_, previousFirstIndex_);

    int link = *code;
    for (; link > endCode_; link = table_[link].prefix) pending_.push_back(table_[link].last);
    pending_.push_back(link);

    // For a known code, the entry has to wait for the walk to find the string's first index.
    if (previousCode_ && !isNew) addEntry(*previousCode_, link);
    previousCode_ = code;
    previousFirstIndex_ = link;
    return true;
}

void LzwDecoder::clearTable() {
    codeSize_ = minimumCodeSize_ + 1;
    nextCode_ = endCode_ + 1;
    previousCode_.reset();
}

void LzwDecoder::addEntry(int prefix, int last) {
    // A full table stays as it is until a clear code.
    if (nextCode_ == kTableSize) return;
    table_[nextCode_++] = {static_cast<std::uint16_t>(prefix), static_cast<std::uint16_t>(last)};
    // With a minimum size of 2, the first free code is 6. Adding 6 and 7 brings the next to 8, and
    // codes grow from 3 to 4 bits.
    if (nextCode_ >= 1 << codeSize_ && codeSize_ < kLongestCode) ++codeSize_;
}

}  // namespace sanvoria::gif
