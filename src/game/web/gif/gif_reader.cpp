/*
 * Parses a GIF from front to back into its screen and a list of elements in file order. Reader
 * checks the signature, reads the screen with its global colours, and then takes block after block
 * until the trailer; the first step that gives false ends the reading. A graphic control's
 * transparent index waits in the reader for the next image, whose pixels come from an LzwDecoder
 * that shares the reader's input. Limits on elements and claimed pixels bound the work that a
 * small file can cause.
 */
#include "game/web/gif/gif_reader.h"

#include <utility>

#include "game/web/gif/byte_reader.h"
#include "game/web/gif/comment_text.h"
#include "game/web/gif/lzw_decoder.h"
#include "game/web/gif/report.h"

namespace sanvoria::gif {
namespace {

enum class Block : std::uint8_t { Extension = '!', Image = ',', Trailer = ';' };
enum class Label : std::uint8_t {
    PlainText = 0x01,
    GraphicControl = 0xF9,
    Comment = 0xFE,
    Application = 0xFF
};

/// The flags byte of the screen descriptor or of an image descriptor.
struct DescriptorFlags {
    std::uint8_t bits;

    bool hasColorTable() const { return (bits & 0x80) != 0; }
    bool interlaced() const { return (bits & 0x40) != 0; }
    // The low three bits give a power of two: 0 means 2 colours and 7 means 256.
    int colorCount() const { return 2 << (bits & 7); }
};

/// For files without a table: black, white and the six pure hues, over and over and ever darker.
ColorTable defaultColors() {
    constexpr Color kHues[] = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    ColorTable colors;
    // 32 steps of eight hues fill the 256 entries. Brightness falls from 248 at step 31 to 8 at
    // step 1, and step 0 uses 4, since 0 would turn all its hues black.
    for (int step = 31; step >= 0; --step) {
        const auto lit = [step](int channel) {
            return static_cast<std::uint8_t>(channel * (step > 0 ? 8 * step : 4));
        };
        for (const Color& hue : kHues) colors.push_back({lit(hue.red), lit(hue.green), lit(hue.blue)});
    }
    return colors;
}

// Reports and gives false, so that a step can log its fault and end the reading in one return
// statement.
bool fail(std::string_view pattern, const auto&... arguments) {
    report(pattern, arguments...);
    return false;
}

/// One reading of one file. Its steps tell whether reading can go on.
class Reader {
public:
    explicit Reader(std::string_view bytes) : input_(bytes) {}

    std::optional<Gif> read() {
        // The steps must run in this order, as each starts where the one before left the input.
        // The result is moved out, so a Reader serves for one reading.
        if (readSignature() && readScreen() && readBlocks()) return std::move(gif_);
        reportReadError();
        return std::nullopt;
    }

private:
    bool readSignature();
    bool readScreen();
    bool readColorTable(int count, ColorTable& colors);
    bool readBlocks();
    bool readExtension();
    void takeGraphicControl(std::string data);
    bool readImage();
    bool readGifImage(Image image, int colorCount);
    void reportReadError() const;

    ByteReader input_;
    Gif gif_;
    std::optional<std::uint8_t> transparentIndex_;  ///< For the next image.
    // The sum over all images so far, including those that are left out later.
    std::int64_t claimedPixels_ = 0;
    int completeImages_ = 0;
    bool brokeInsideImage_ = false;
};

bool Reader::readSignature() {
    const auto signature = input_.read(6);
    if (!signature) return fail("error reading magic number");
    if (!signature->starts_with("GIF")) return fail("not a GIF file");
    if (signature != "GIF87a" && signature != "GIF89a")
        report("bad version number, not '87a' or '89a', trying anyway");
    return true;
}

bool Reader::readScreen() {
    const auto descriptor = input_.read(7);
    if (!descriptor) return fail("failed to read screen descriptor");

    const DescriptorFlags flags{byteAt(*descriptor, 4)};
    GifScreen& screen = gif_.screen;
    // The colour count comes from the flags even without a table. It then bounds the indices of
    // images that draw with the default colours.
    screen = {.width = littleEndianAt(*descriptor, 0),
              .height = littleEndianAt(*descriptor, 2),
              .colorCount = flags.colorCount(),
              .aspect = byteAt(*descriptor, 6)};
    if (!flags.hasColorTable()) {
        screen.colors = defaultColors();
        return true;
    }
    screen.backgroundIndex = byteAt(*descriptor, 5);
    return readColorTable(screen.colorCount, screen.colors) || fail("error reading global colormap");
}

bool Reader::readColorTable(int count, ColorTable& colors) {
    // Filling all 256 entries first keeps a lookup by any byte in range, even when the file gives
    // only 2 colours.
    colors.assign(kMostColors, Color{});
    for (int index = 0; index < count; ++index) {
        const auto entry = input_.read(3);
        if (!entry) return fail("bad colormap");
        colors[index] = {byteAt(*entry, 0), byteAt(*entry, 1), byteAt(*entry, 2)};
    }
    return true;
}

bool Reader::readBlocks() {
    while (const auto introducer = input_.readByte()) {
        // Tested before each further block, so the list can pass the limit by one element at most.
        if (gif_.elements.size() > kMostElements) return fail("more than %d blocks", kMostElements);
        switch (Block{*introducer}) {
            case Block::Extension:
                if (!readExtension()) return false;
                break;
            case Block::Image:
                if (!readImage()) return false;
                break;
            case Block::Trailer: return true;
            default: return fail("bogus character 0x%02x", *introducer);
        }
    }
    return fail("EOF / read error on image data");
}

bool Reader::readExtension() {
    const auto label = input_.readByte();
    if (!label) return fail("EOF / read error on extension function code");
    // The whole series is read before the label is looked at. An extension of an unknown kind is
    // thereby passed over, and the next block is read from its start.
    auto data = input_.readDataBlocks();
    if (!data) return fail("EOF / read error on image data");

    switch (Label{*label}) {
        // Plain text is drawn like an image, so it uses up the transparent index that was meant
        // for the next drawing.
        case Label::PlainText: transparentIndex_.reset(); break;
        case Label::GraphicControl: takeGraphicControl(std::move(*data)); break;
        case Label::Comment: gif_.elements.emplace_back(Comment{convertComment(*data)}); break;
        case Label::Application: gif_.elements.emplace_back(Application{std::move(*data)}); break;
        default: break;
    }
    return true;
}

void Reader::takeGraphicControl(std::string data) {
    // Short data is filled up with zeros and longer data cut, so the reads at offsets 0 to 3 stay
    // in range.
    data.resize(4);
    const std::uint8_t flags = byteAt(data, 0);
    if ((flags & 1) != 0) transparentIndex_ = byteAt(data, 3);

    const GraphicControl control{.disposal = static_cast<std::uint8_t>(flags >> 2 & 7),
                                 .waitsForInput = (flags & 2) != 0,
                                 .delay = littleEndianAt(data, 1)};
    // A control that only names a transparent index leaves no element, since the image itself
    // carries that index.
    if (control.disposal != 0 || control.waitsForInput || control.delay != 0)
        gif_.elements.emplace_back(control);
}

bool Reader::readImage() {
    const auto descriptor = input_.read(9);
    if (!descriptor) return fail("couldn't read left/top/width/height");

    const DescriptorFlags flags{byteAt(*descriptor, 8)};
    // The image starts with the global colours, which a local table replaces below. The exchange
    // hands it the waiting transparent index and leaves none for the image after it.
    Image image{.left = littleEndianAt(*descriptor, 0),
                .top = littleEndianAt(*descriptor, 2),
                .width = littleEndianAt(*descriptor, 4),
                .height = littleEndianAt(*descriptor, 6),
                .interlaced = flags.interlaced(),
                .colors = gif_.screen.colors,
                .transparentIndex = std::exchange(transparentIndex_, std::nullopt)};
    // Counted before a single pixel is decoded. The product needs 64 bits: 65535 by 65535 is
    // 4,294,836,225, too much for a 32-bit int.
    claimedPixels_ += std::int64_t{image.width} * image.height;
    if (claimedPixels_ > kMostPixels) return fail("more than %d pixels", kMostPixels);

    if (!flags.hasColorTable()) return readGifImage(std::move(image), gif_.screen.colorCount);
    if (!readColorTable(flags.colorCount(), image.colors)) return fail("error reading local colormap");
    return readGifImage(std::move(image), flags.colorCount());
}

/// An image that fails at its very first pixel is merely left out, and the rest of its data passed over so
/// that the next block is read where it starts. Data that breaks off at a code that no encoder writes keeps
/// what it drew, and the rest of the image stays blank.
bool Reader::readGifImage(Image image, int colorCount) {
    const auto codeSize = input_.readByte();
    if (!codeSize) return fail("EOF / read error on image data");
    // At 11 the decoder's clear code is 2048 and its end code 2049, and codes start at 12 bits,
    // the longest it reads. A larger size would not fit its table.
    if (*codeSize > LzwDecoder::kLargestMinimumCodeSize) return fail("bad LZW code size %d", *codeSize);

    LzwDecoder decoder(input_, *codeSize);
    const auto pixelCount = static_cast<std::size_t>(image.width) * image.height;
    while (image.pixels.size() < pixelCount) {
        const std::optional<int> index = decoder.readLzwByte();
        // An empty optional compares as less than any number, so data that merely ends is not
        // reported as an undefined colour.
        if (index >= colorCount) report("reference to undefined colormap entry");
        const bool failed = !index || *index >= colorCount;
        if (failed && image.pixels.empty()) {
            decoder.finish();
            return true;
        }
        // The blank index is marked as used, because the choice of the PNG's colours looks only at
        // used indices.
        if (!index && decoder.isBroken()) {
            const std::uint8_t blank = image.transparentIndex.value_or(0);
            image.usedIndices.set(blank);
            image.pixels.resize(pixelCount, blank);
            break;
        }
        if (failed) {
            // Once a pixel has been drawn, data that runs out or an index outside the colour table
            // fails the whole file.
            brokeInsideImage_ = true;
            return false;
        }
        image.usedIndices.set(*index);
        image.pixels.push_back(*index);
    }
    // The pixels can be complete before the end code is read, so the remaining sub-blocks are
    // skipped here.
    decoder.finish();

    gif_.elements.emplace_back(std::move(image));
    ++completeImages_;
    return true;
}

// Says what a failed reading throws away, such as "2 complete images and partial data of a broken
// image", and stays silent if nothing had been drawn.
void Reader::reportReadError() const {
    std::string lost;
    if (completeImages_ > 0)
        lost = base::format("%d complete image%s ", completeImages_, completeImages_ == 1 ? "" : "s");
    if (brokeInsideImage_)
        lost += lost.empty() ? "partial data of a broken image" : "and partial data of a broken image";
    if (!lost.empty()) report("image reading error, discarding %s", lost);
}

}  // namespace

std::optional<Gif> ReadGIF(std::string_view bytes) {
    return Reader(bytes).read();
}

}  // namespace sanvoria::gif
