/*
 * Builds small GIFs in memory, converts them with pngFromGif or, on disk, gifConvertPng, and
 * judges the result by decoding it with libpng and walking its chunks. GifBuilder supplies the
 * input, convert turns it into a Png, and painted works out the expected RGBA pixels from the same
 * Frame and colour table. The interlacing choice and the diagnostics switch are shared by the
 * whole process. The fixture therefore silences diagnostics at the start and drops the shared
 * instances at the end, and tests that need a fresh choice of interlacing drop them in between.
 */
#include "game/web/gif/gif_to_png.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/instance.h"
#include "base/temporary_folder.h"
#include "engine/graphics/image.h"
#include "game/web/gif/gif_builder.h"
#include "game/web/gif/gif_reader.h"
#include "game/web/gif/interlace.h"

namespace sanvoria::gif {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Rgba = std::vector<std::uint8_t>;

/// A PNG as libpng decodes it, and its chunks as they stand in the file.
struct Png {
    explicit Png(const std::string& bytes) {
        png_image image{.version = PNG_IMAGE_VERSION};
        if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            image.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        }
        // A mere warning from libpng fails the test too, since the field is nonzero for warnings
        // and errors alike.
        EXPECT_EQ(image.warning_or_error, 0U) << image.message;

        // Skips the 8-byte signature, then steps over a 4-byte length, a 4-byte name, the data and
        // a 4-byte checksum. An IHDR with its 13 bytes of data moves `at` from 8 to 8 + 13 + 12 =
        // 33.
        for (std::size_t at = 8; at < bytes.size();) {
            const std::size_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(&bytes[at]));
            names.push_back(bytes.substr(at + 4, 4));
            chunks[names.back()] = bytes.substr(at + 8, length);
            at += length + 12;
        }
    }

    // IHDR starts with 4 bytes each of width and height, then one byte each for bit depth, colour
    // type, compression, filter and interlacing, hence the offsets 8, 9 and 12.
    int bitDepth() const { return chunks.at("IHDR")[8]; }
    int colorType() const { return chunks.at("IHDR")[9]; }
    bool interlaced() const { return chunks.at("IHDR")[12] != 0; }

    Rgba pixels;
    std::vector<std::string> names;
    std::map<std::string, std::string> chunks;  ///< The last of each name.
};

Png convert(const GifBuilder& gif) {
    // A refused GIF makes value() throw, so the test fails here and not in some later comparison
    // of pixels.
    return Png(pngFromGif(gif.bytes()).value());
}

// The default of -1 matches no index, as those run from 0 to 255, so the picture is opaque. A
// transparent pixel keeps its colour and loses just its alpha, so comparisons check the hidden
// colour as well.
Rgba painted(const Frame& frame, const std::vector<Color>& colors, int transparentIndex = -1) {
    Rgba pixels;
    for (const std::uint8_t index : frame.pixels) {
        const Color color = colors[index];
        pixels.insert(pixels.end(), {color.red, color.green, color.blue,
                                     std::uint8_t(index == transparentIndex ? 0 : 255)});
    }
    return pixels;
}

class GifToPng : public testing::Test {
protected:
    GifToPng() { base::Diagnostics::setEnabled(false); }
    // Runs even after a failed assertion has left the test early, so the next test does not
    // inherit an interlacing choice.
    ~GifToPng() override {
        base::Diagnostics::setEnabled(true);
        base::destroyInstances();
    }
};

TEST_F(GifToPng, EveryBitDepthKeepsItsPixelsInGrayAndInColour) {
    for (const int depth : {1, 2, 4, 8}) {
        for (const bool gray : {true, false}) {
            SCOPED_TRACE(testing::Message() << depth << " bits, gray " << gray);
            const auto colors = gray ? grays(1 << depth) : hues(1 << depth);
            const Frame frame = noise(131, 97, 1 << depth);  // At 8 bits this fills the code table twice.
            const Png png = convert(GifBuilder(colors).image(frame));
            EXPECT_EQ(png.pixels, painted(frame, colors));
            EXPECT_EQ(png.bitDepth(), depth);
            // The gray table has as many levels as the depth has samples, so gray needs no palette
            // at the same depth.
            EXPECT_EQ(png.colorType(), gray ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE);
        }
    }
}

TEST_F(GifToPng, EveryKindOfPngThatItWritesReadsBackThroughTheGamesReader) {
    for (const int depth : {1, 2, 4, 8}) {
        for (const bool gray : {true, false}) {
            for (const int transparentIndex : {-1, 1}) {
                for (const bool interlaced : {false, true}) {
                    SCOPED_TRACE(testing::Message() << depth << " bits, gray " << gray << ", transparent "
                                                    << transparentIndex << ", interlaced " << interlaced);
                    base::destroyInstances();  // Each picture makes its own choice of interlacing.
                    const auto colors = gray ? grays(1 << depth) : hues(1 << depth);
                    Frame frame = noise(11, 9, 1 << depth);
                    frame.pixels[0] = (1 << depth) - 1;  // Needs every bit of the depth,
                    frame.pixels[1] = 1;                 // and shows the transparent index.
                    frame.interlaced = interlaced;
                    GifBuilder gif(colors);
                    // The call changes the builder itself, so its result need not be kept.
                    if (transparentIndex >= 0) gif.transparent(transparentIndex);
                    const std::string png = pngFromGif(gif.image(frame).bytes()).value();
                    ASSERT_EQ(Png(png).colorType(), gray ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE);
                    ASSERT_EQ(Png(png).bitDepth(), depth);
                    ASSERT_EQ(Png(png).interlaced(), interlaced);
                    ASSERT_EQ(Png(png).chunks.contains("tRNS"), transparentIndex >= 0);

                    // The checks above have settled which kind of PNG this is. Now the game's own
                    // decoder has to arrive at the same pixels, the colour under a transparent one
                    // included.
                    const engine::Image read = engine::decodeImage(png).value();
                    EXPECT_EQ(std::pair(read.width, read.height), std::pair(frame.width, frame.height()));
                    EXPECT_EQ(read.pixels, painted(frame, colors, transparentIndex));
                }
            }
        }
    }
}

TEST_F(GifToPng, ThePaletteEndsAtTheHighestUsedIndexAndBeatsADeeperGray) {
    // The highest index is 9, so ten entries of 3 bytes are enough and fit in 4 bits. As gray
    // samples, levels 4 and 9 of 256 would need 8 bits, so the palette wins although its colours
    // are all gray.
    const Frame frame{.width = 3, .pixels = {0, 9, 4}};
    const Png png = convert(GifBuilder(grays(256)).image(frame));
    EXPECT_EQ(png.pixels, painted(frame, grays(256)));
    EXPECT_EQ(png.bitDepth(), 4);
    EXPECT_EQ(png.chunks.at("PLTE").size(), 10U * 3);
}

TEST_F(GifToPng, AFileWithoutColoursGetsTheDefaultTable) {
    // With no table in the file, the indices are looked up in the converter's own colours: 1 gives
    // 248, 248, 248 and 249 gives 4, 4, 4.
    EXPECT_EQ(convert(GifBuilder({}).image({.width = 4, .pixels = {1, 2, 15, 249}})).pixels,
              (Rgba{248, 248, 248, 255, 248, 0, 0, 255, 0, 240, 240, 255, 4, 4, 4, 255}));
}

TEST_F(GifToPng, InterlacedRowsReturnToTheirPlacesAtEveryHeight) {
    // GIF sends rows 0, 8, 16, then 4, 12, then 2, 6, 10, 14, then the odd ones. Below a height of
    // 5 the second pass is empty, below 3 the third too, and at 1 the last as well; 18 goes past
    // two full groups of eight.
    for (int height = 1; height <= 18; ++height) {
        Frame frame = noise(5, height, 16);
        frame.interlaced = true;
        EXPECT_EQ(convert(GifBuilder(hues(16)).transparent(3).image(frame)).pixels,
                  painted(frame, hues(16), 3))
            << height;
        for (int y = 0; y < height; ++y) EXPECT_EQ(inv_interlace_line(height, interlace_line(height, y)), y);
    }
}

TEST_F(GifToPng, TheFirstImageOfTheProcessDecidesOnInterlacing) {
    for (const bool first : {true, false}) {
        base::destroyInstances();
        // The second picture disagrees with the first and still has to follow it: after an
        // interlaced one, a picture with its rows in plain order comes out interlaced too.
        for (const bool interlaced : {first, !first}) {
            const Frame frame{.width = 1, .pixels = {0, 1}, .interlaced = interlaced};
            EXPECT_EQ(convert(GifBuilder(hues(2)).image(frame)).interlaced(), first);
        }
    }
}

TEST_F(GifToPng, OnlyTheTransparentIndexTurnsTransparent) {
    const Frame frame{.width = 4, .pixels = {0, 1, 2, 3}};
    std::vector<Color> twinGrays = grays(4);
    // Transparency in a gray PNG names a level, not an index. With entries 1 and 2 alike it would
    // also blank the pixel of index 1, so this table has to be written as a palette to keep the
    // two apart.
    twinGrays[1] = twinGrays[2];
    for (const auto& [colors, type] : {std::pair{hues(4), PNG_COLOR_TYPE_PALETTE},
                                       {grays(4), PNG_COLOR_TYPE_GRAY},
                                       {twinGrays, PNG_COLOR_TYPE_PALETTE}}) {
        const Png png = convert(GifBuilder(colors).transparent(2).image(frame));
        EXPECT_EQ(png.pixels, painted(frame, colors, 2));
        EXPECT_EQ(png.colorType(), type);
    }
    // No pixel uses index 7, so there is no transparency to write.
    EXPECT_FALSE(convert(GifBuilder(hues(8)).transparent(7).image(frame)).chunks.contains("tRNS"));
    // Extension 0x01 is plain text, which uses up the graphic control in front of it. The image
    // that follows then has no transparent index.
    EXPECT_FALSE(convert(GifBuilder(hues(4)).transparent(2).extension(0x01, "text").image(frame))
                     .chunks.contains("tRNS"));
}

TEST_F(GifToPng, AMatteTakesThePlaceOfTransparency) {
    Gif gif = ReadGIF(GifBuilder(hues(4)).transparent(2).image(noise(4, 4, 4)).bytes()).value();
    // The matte's colour replaces that of the transparent entry and the index is cleared, so
    // pixels of index 2 then show the matte.
    MatteGIF(gif, {9, 8, 7});
    const auto& image = std::get<Image>(gif.elements.back());
    EXPECT_EQ(image.colors[2], (Color{9, 8, 7}));
    EXPECT_FALSE(image.transparentIndex);
}

TEST_F(GifToPng, TheBackgroundKeepsItsColourOrIsLeftOut) {
    const Frame frame{.width = 3, .pixels = {0, 1, 2}};
    const Png swapped = convert(GifBuilder(hues(16), 2).transparent(2).image(frame));
    // The transparent entry 2 has moved to the front of the palette, and the background, which
    // named the same entry, has to follow it to 0 to keep its colour.
    EXPECT_EQ(swapped.chunks.at("bKGD"), "\0"s);

    // The pixels use indices 0 to 2, which takes 2 bits. Entry 3 still fits in those, so the
    // palette grows from three entries to four to hold the background.
    const Png raised = convert(GifBuilder(hues(16), 3).image(frame));
    EXPECT_EQ(raised.chunks.at("bKGD"), "\3");
    EXPECT_EQ(raised.chunks.at("PLTE").size(), 4U * 3);

    // Entry 9 would need 4 bits where the pixels need 2, so the background is dropped and the
    // image is not deepened for it.
    const Png beyondTheDepth = convert(GifBuilder(hues(16), 9).image(frame));
    EXPECT_FALSE(beyondTheDepth.chunks.contains("bKGD"));
    EXPECT_EQ(beyondTheDepth.pixels, painted(frame, hues(16)));

    // Level 170 is entry 10 of the screen's table, and sample 2 of the image's.
    const Frame local{.width = 3, .pixels = {0, 1, 2}, .localColors = grays(4)};
    EXPECT_EQ(convert(GifBuilder(grays(16), 10).image(local)).chunks.at("bKGD"), "\0\2"s);
    // Entry 11 is level 187, which lies between the image's levels 170 and 255, so no sample can
    // express it.
    EXPECT_FALSE(convert(GifBuilder(grays(16), 11).image(local)).chunks.contains("bKGD"));
}

/// Two frames, and every kind of extension.
GifBuilder animation(const Frame& lastFrame) {
    // The transparent index 1 belongs to the first image alone. The control extension 0xF9,
    // spelled out byte by byte, belongs to the last: 0x0A holds disposal 2 in bits 2 to 4, the
    // user-input flag in bit 1 and no transparency in bit 0, and the bytes 02 01 are a
    // little-endian delay of 0x0102.
    return GifBuilder(hues(4), 1, 113)
        .extension(0xFF, "before the first frame")
        .transparent(1)
        .image(noise(6, 6, 4))
        .extension(0xF9, "\x0A\x02\x01\x00"s)
        .extension(0x42, "unknown")
        .extension(0xFE, "X\r\nY\rZ\x80\x15\r")
        .image(lastFrame)
        .extension(0xFF, "APPLICATION");
}

TEST_F(GifToPng, AnAnimationEndsAsItsLastFrameWithThatFramesExtensions) {
    const Frame frame{.width = 2, .pixels = {7, 1, 1, 5}, .localColors = grays(8), .left = 3, .top = 260};
    const Png png = convert(animation(frame));
    EXPECT_EQ(png.pixels, painted(frame, grays(8)));
    // The application extension before the first frame, the unknown extension 0x42 and the first
    // frame's transparency leave no chunk behind.
    EXPECT_THAT(png.names,
                ElementsAre("IHDR", "PLTE", "oFFs", "pHYs", "tEXt", "gIFg", "IDAT", "gIFx", "tEXt", "IEND"));
    // Big-endian 3 and 260, which is 0x104, and then unit 0 for pixels.
    EXPECT_EQ(png.chunks.at("oFFs"), "\0\0\0\3\0\0\1\4\0"s);
    // GIF defines the aspect byte 113 as (113 + 15) / 64, which appears here as 128 to 64.
    EXPECT_EQ(png.chunks.at("pHYs"), "\0\0\0\x80\0\0\0\x40\0"s);
    // Disposal 2, user input 1, and the delay 0x0102 turned from little-endian to big-endian.
    EXPECT_EQ(png.chunks.at("gIFg"), "\2\1\1\2");
    EXPECT_EQ(png.chunks.at("gIFx"), "APPLICATION");
    // CR LF and a lone CR become LF, the line end that closes the comment is dropped, and 0x80 and
    // 0x15 become the Latin-1 codes 0xC7 and 0xA7. The map keeps the last tEXt, so this is the one
    // behind IDAT.
    EXPECT_EQ(png.chunks.at("tEXt"), "Comment\0X\nY\nZ\xC7\xA7"s);
}

TEST_F(GifToPng, TheOffsetsAreKeptWhenEitherIsSet) {
    // One nonzero offset is enough for the chunk, and the other is then written as 0. With both at
    // 0 there is no chunk.
    for (const auto& [left, top, chunk] :
         {std::tuple{0, 5, "\0\0\0\0\0\0\0\5\0"s}, {7, 0, "\0\0\0\7\0\0\0\0\0"s}, {0, 0, ""s}}) {
        const Png png =
            convert(GifBuilder(hues(2)).image({.width = 1, .pixels = {1}, .left = left, .top = top}));
        EXPECT_EQ(png.chunks.contains("oFFs") ? png.chunks.at("oFFs") : "", chunk) << left << ',' << top;
    }
}

TEST_F(GifToPng, DataThatBreaksOffAtAnImpossibleCodeKeepsWhatItDrew) {
    // Four colours make 3-bit codes: 4 clears, 5 ends, and 6 is the first free code.
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    const Frame before = noise(2, 2, 4);
    const auto broken = [](GifBuilder gif, std::initializer_list<unsigned> codes) {
        // The comment behind the broken image makes the reader find its way back to the blocks
        // that follow.
        return gif.imageOfCodes(4, 1, codes, 3).extension(0xFE, "after");
    };
    // After the clear, code 1 draws one pixel. The highest code that could follow is 6, so 7 stops
    // the drawing, the codes after it are ignored, and the other three pixels become index 0.
    const Frame kept{.width = 4, .pixels = {1, 0, 0, 0}};
    EXPECT_EQ(convert(broken(GifBuilder(hues(4)), {kClear, 1, 7, 2, 2, kEnd})).pixels,
              painted(kept, hues(4)));

    // With a transparent index, the pixels that were not drawn take that index and not 0.
    const Frame clear{.width = 4, .pixels = {1, 3, 3, 3}};
    EXPECT_EQ(convert(broken(GifBuilder(hues(4)).transparent(3), {kClear, 1, 7, 2, kEnd})).pixels,
              painted(clear, hues(4), 3));

    // A code that the table can never hold yet, at the first pixel, leaves the image out.
    EXPECT_EQ(convert(broken(GifBuilder(hues(4)).image(before), {kClear, 6, 1, kEnd})).pixels,
              painted(before, hues(4)));
}

TEST_F(GifToPng, AnImageWhoseFirstPixelLacksAColourIsPassedOverWhole) {
    const auto colors = grays(2);
    const Frame black{.width = 2, .pixels = {0, 0}};
    // Index 3 of two colours after a clear: the three-bit codes 4 and 3, packed from the lowest bit.
    const std::string lacking = "\x01\x1C"s;
    // The rest of that image's data is a white picture, trailer and all, behind a sub-block's length that
    // reads as the start of an image: a reader that lost its place would show it.
    constexpr std::size_t kHeaderScreenAndColours = 6 + 7 + 2 * 3;
    // The character ',' is 0x2C, so one byte can both open an image and give a length of 44. The
    // substring below begins at just that byte, which is why the hidden part needs 1 + 44 bytes
    // and is padded with zeros up to that size.
    constexpr std::size_t kLength = ',';
    std::string hidden =
        GifBuilder(colors).image({.width = 1, .pixels = {1}}).bytes().substr(kHeaderScreenAndColours);
    ASSERT_LE(hidden.size(), 1 + kLength);
    hidden.resize(1 + kLength, '\0');

    const GifBuilder files[] = {
        GifBuilder(colors).imageOfData(2, 1, lacking + hidden + '\0').image(black),
        GifBuilder(colors).image({.width = 2, .pixels = {3, 1}}).image(black),
    };
    for (const GifBuilder& file : files) {
        const std::optional<std::string> png = pngFromGif(file.bytes());
        ASSERT_TRUE(png) << file.bytes().size() << " bytes";
        EXPECT_EQ(Png(*png).pixels, painted(black, colors)) << file.bytes().size() << " bytes";
    }
}

TEST_F(GifToPng, AnImageWithoutPixelsIsRefusedAndLibpngSpeaksOnlyWhenAsked) {
    for (const auto& [width, height] : {std::pair{0, 3}, {3, 0}}) {
        // The height is passed separately, since a frame without pixels cannot supply it.
        const std::string gif = GifBuilder(hues(2)).image({.width = width}, height).bytes();
        // The GIF is refused in both rounds; the switch decides whether libpng's message reaches
        // standard error.
        for (const bool diagnostics : {false, true}) {
            base::Diagnostics::setEnabled(diagnostics);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(pngFromGif(gif));
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(said.find("GIF conversion: libpng error: ") != said.npos, diagnostics) << said;
            EXPECT_EQ(said.empty(), !diagnostics) << said;
        }
    }
}

TEST_F(GifToPng, OnlyTheLastFrameIsHeldToTheLimitOfPixels) {
    InterlaceChoice interlacing;
    const std::string gif = GifBuilder(hues(2)).image(noise(9, 9, 2)).image(noise(3, 2, 2)).bytes();
    // The last frame has 3 x 2 = 6 pixels, so a limit of 6 is just met and one of 5 is exceeded.
    // The 81 pixels of the first frame do not count.
    EXPECT_TRUE(pngFromGif(gif, interlacing, 6));
    base::Diagnostics::setEnabled(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(pngFromGif(gif, interlacing, 5));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GIF conversion: last image of more than 5 pixels\n");
}

TEST_F(GifToPng, LongCommentsAreCompressed) {
    // Compression starts at exactly 500 characters, so the two lengths stand on either side of the
    // threshold.
    for (const std::size_t length : {499, 500}) {
        const Png png =
            convert(GifBuilder(hues(2)).extension(0xFE, std::string(length, 'x')).image(noise(1, 1, 2)));
        EXPECT_EQ(png.chunks.contains("zTXt"), length == 500);
    }
}

TEST_F(GifToPng, AFileIsReplacedOrElseLeftAsItWasWithTheReasonOnStandardError) {
    const base::TemporaryFolder folder;
    const std::string path = folder.path() + "avatar.png";
    const Frame frame = noise(4, 4, 2);
    const std::string good = GifBuilder(hues(2)).image(frame).bytes();
    GifBuilder crowded(hues(2));
    for (int comments = 0; comments < 10'000; ++comments) crowded.extension(0xFE, "");
    // The cut at 15 leaves 2 of the 6 colour bytes after 13 bytes of header and screen. The third
    // frame of 4 rows is announced with 5, so its data runs short. The 4 x 4 frame ahead of the
    // one of 4000 x 4000 brings the sum to 16,000,016 pixels, just over the limit, and 10,000
    // comments with one image exceed the limit of blocks by one.
    const std::pair<std::string, const char*> faults[] = {
        {"<html>", "GIF conversion: not a GIF file\n"},
        {good.substr(0, 15), "error reading global colormap\n"},
        {good.substr(0, good.size() - 1), "image reading error, discarding 1 complete image \n"},
        {GifBuilder(hues(2)).image(frame).image(frame).image(frame, 5).bytes(),
         "discarding 2 complete images and partial data of a broken image\n"},
        {GifBuilder(hues(2)).image({.width = 2, .pixels = {0, 3}}).bytes(), "undefined colormap entry\n"},
        {GifBuilder(hues(2)).image({.width = 65535}, 65535).bytes(), "more than 16000000 pixels\n"},
        {GifBuilder(hues(2)).image(frame).image({.width = 4000}, 4000).bytes(),
         "more than 16000000 pixels\n"},
        {crowded.image(frame).bytes(), "more than 10000 blocks\n"},
        {GifBuilder(hues(2)).image({}).bytes(), "libpng error"},
        {GifBuilder(hues(2)).bytes(), ""},
    };
    base::Diagnostics::setEnabled(true);
    EXPECT_EQ(gifConvertPng(path), 1);
    // Reading without end, or opening a pipe that nobody writes to, could hang the converter. Both
    // have to come back with 1.
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(gifConvertPng(path), 1) << "a file without end";
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(gifConvertPng(path), 1) << "a pipe without a writer";
    std::filesystem::remove(path);
    for (const auto& [bytes, reason] : faults) {
        ASSERT_TRUE(base::writeFileAtomically(path, bytes));
        testing::internal::CaptureStderr();
        EXPECT_EQ(gifConvertPng(path), 1) << reason;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(reason));
        // The source is also the target, so a failed conversion must leave its bytes as they were.
        EXPECT_EQ(base::readFile(path), bytes);
    }

    base::Diagnostics::setEnabled(false);
    ASSERT_TRUE(base::writeFileAtomically(path, good));
    // The PNG is first written to this second name, so a directory there makes the write fail.
    // That the same file converts once the directory is gone shows that the failed attempt left
    // the GIF in place.
    std::filesystem::create_directory(path + ".new");  // In the way of the draft.
    EXPECT_EQ(gifConvertPng(path), 1);
    std::filesystem::remove(path + ".new");
    EXPECT_EQ(gifConvertPng(path), 0);
    EXPECT_EQ(Png(base::readFile(path).value()).pixels, painted(frame, hues(2)));
}

TEST_F(GifToPng, CutFilesFailAndMutatedOnesFailOrGiveAValidPng) {
    // Together the seeds bring local colours, interlacing, extensions, transparency and the
    // default table, so that mutations can reach the code for them.
    Frame interlaced = noise(9, 11, 8);
    interlaced.interlaced = true;
    interlaced.localColors = hues(8);
    const std::string seeds[] = {animation(interlaced).bytes(),
                                 GifBuilder(grays(4), 2).transparent(3).image(noise(20, 20, 4)).bytes(),
                                 GifBuilder({}).image(noise(12, 12, 256)).bytes()};
    // The fixed seed gives the same mutants on each run, so the trial number in a failure message
    // is enough to find the culprit again.
    std::mt19937 random(89);
    for (const std::string& seed : seeds) {
        for (std::size_t length = 0; length < seed.size(); ++length) {
            // A buffer of exactly that size lets the sanitizer see a read past the cut.
            const std::vector<char> cut(seed.begin(), seed.begin() + length);
            ASSERT_FALSE(pngFromGif({cut.data(), cut.size()})) << length;
        }
        int converted = 0;
        for (int trial = 0; trial < 2'000; ++trial) {
            std::string mutant = seed;
            // One to three bytes change. A position can come up twice or receive its old value, so
            // a mutant may still equal its seed.
            for (int changes = 1 + trial % 3; changes > 0; --changes)
                mutant[random() % mutant.size()] = random();
            if (const auto png = pngFromGif(mutant)) {
                // Decoding also reports libpng's errors and warnings as failures, so damaged input
                // has to give either no PNG or a valid one.
                ASSERT_FALSE(Png(*png).pixels.empty()) << trial;
                ++converted;
            }
        }
        EXPECT_GT(converted, 50) << "the mutants hardly reach the writer";
    }
}

}  // namespace
}  // namespace sanvoria::gif
