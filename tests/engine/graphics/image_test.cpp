/*
 * Writes, builds and damages small PNG and JPEG files and checks what decodeImage, loadImage and
 * savePng make of them. Pictures come out as rows of four bytes a pixel, red, green, blue and
 * straight alpha, and whatever is refused comes out as an empty optional. The fixture's helpers go
 * through one file in a temporary folder, so each save replaces the one before.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "support/png_file.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::blackPng;
using support::PngFile;
using Rgba = std::vector<std::uint8_t>;

struct ImageTest : testing::Test {
    std::string png(const Image& image) {
        EXPECT_TRUE(savePng(image, file));
        return base::readFile(file).value();
    }

    std::string orangeJpeg() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 250, 120, 10));
        EXPECT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0);
        SDL_FreeSurface(surface);
        return base::readFile(file).value();
    }

    const base::TemporaryFolder folder;
    // Built from the folder's path, so it must be declared after the folder. The name has no
    // extension, which leaves loadImage only the content to tell the format by.
    const std::string file = folder.path() + "picture";
    // The alphas are 255, 128 and 0. Premultiplying would turn the 200 into about 100 and wipe out
    // the 1, 2, 3 of the last pixel, so a round trip shows that neither happens.
    const Image translucent{1, 3, {255, 0, 0, 255, 0, 200, 0, 128, 1, 2, 3, 0}};
};

TEST_F(ImageTest, APngKeepsItsRowsColoursAndStraightAlpha) {
    ASSERT_TRUE(savePng(translucent, file));
    const Image loaded = loadImage(file).value();
    EXPECT_EQ(std::pair(loaded.width, loaded.height), std::pair(1, 3));
    EXPECT_EQ(loaded.pixels, translucent.pixels);
    // Two by two pixels need 16 bytes, and one is given.
    EXPECT_FALSE(savePng({2, 2, {0}}, file));
}

TEST_F(ImageTest, EveryKindOfPngGivesItsColoursAndTransparency) {
    const auto width = [](std::uint32_t pixels, int bitDepth, PngFile::ColorType type,
                          std::string chunks = "") {
        return PngFile{
            .width = pixels, .bitDepth = bitDepth, .colorType = type, .beforeData = std::move(chunks)};
    };
    const std::string palette = PngFile::chunk("PLTE", "\1\2\3\4\5\6\7\x8\x9");
    // Samples are packed from the high bits down and widened to eight. 0x60 at two bits starts
    // with 01 and 10, so the greys are 1 * 85 and 2 * 85, and the tRNS grey 2 clears the second.
    // Sixteen-bit samples keep their high byte: 0xABCD gives 0xAB. In the palette row 0x18 holds
    // the indexes 0, 1 and 2; tRNS lists alphas for the first two only, so the third stays opaque.
    const struct {
        PngFile file;
        std::string row;  // With its filter byte.
        Rgba pixels;
    } cases[] = {
        {width(2, 1, PngFile::Gray, PngFile::chunk("tRNS", "\0\1"s)),
         "\0\x40"s,
         {0, 0, 0, 255, 255, 255, 255, 0}},
        {width(2, 2, PngFile::Gray, PngFile::chunk("tRNS", "\0\2"s)),
         "\0\x60"s,
         {85, 85, 85, 255, 170, 170, 170, 0}},
        {width(2, 16, PngFile::Gray, PngFile::chunk("tRNS", "\x12\x34")),
         "\0\0\0\x12\x34"s,
         {0, 0, 0, 255, 0x12, 0x12, 0x12, 0}},
        {width(2, 8, PngFile::Rgb, PngFile::chunk("tRNS", "\0\1\0\2\0\3"s)),
         "\0\1\2\3\4\5\6"s,
         {1, 2, 3, 0, 4, 5, 6, 255}},
        {width(2, 16, PngFile::Rgb),
         "\0\xAB\xCD\1\2\xFE\xFF\0\0\0\0\0\0"s,
         {0xAB, 1, 0xFE, 255, 0, 0, 0, 255}},
        {width(2, 8, PngFile::GrayAlpha), "\0\7\x80\x9\0"s, {7, 7, 7, 128, 9, 9, 9, 0}},
        {width(3, 2, PngFile::Palette, palette + PngFile::chunk("tRNS", "\0\x64"s)),
         "\0\x18"s,
         {1, 2, 3, 0, 4, 5, 6, 100, 7, 8, 9, 255}},
    };
    for (const auto& [file, row, pixels] : cases) {
        const Image image = decodeImage(file.bytes(row)).value();
        EXPECT_EQ(std::pair(image.width, image.height), std::pair(int(file.width), 1));
        EXPECT_EQ(image.pixels, pixels) << file.bitDepth << " bits of colour type " << int(file.colorType);
    }
}

TEST_F(ImageTest, WhatNothingShowsIsPassedOverUnpacked) {
    // Each would unpack to a megabyte.
    const std::string megabyte = PngFile::deflated(std::string(1 << 20, ' '));
    std::string texts;
    for (int i = 0; i < 50; ++i) {
        // After the keyword and its zero, zTXt has a method byte, while iTXt has a flag of 1 for
        // compressed, the method, and two empty strings.
        texts += PngFile::chunk("zTXt", "Comment\0\0"s + megabyte) +
                 PngFile::chunk("iTXt", "Comment\0\1\0\0\0"s + megabyte);
    }
    // The second chunk cannot be inflated at all, yet the picture must still decode.
    const std::string others = PngFile::chunk("iCCP", "profile\0\0"s + megabyte) +
                               PngFile::chunk("zTXt", "Comment\0\0not deflated"s) +
                               PngFile::chunk("tEXt", "Software\0drawn by hand"s) +
                               PngFile::chunk("prVt", "unknown to every reader");
    const PngFile file{.beforeData = texts + others, .afterData = texts};
    // The pixels' data goes on for megabytes after its one pixel, and the file after its end.
    const std::string beyond(8 << 20, '\0');
    EXPECT_EQ(decodeImage(file.bytes("\0\1\2\3\4"s + beyond) + "after the end").value().pixels,
              (Rgba{1, 2, 3, 4}));
}

TEST_F(ImageTest, AJpegBecomesOpaqueColour) {
    const Image image = decodeImage(orangeJpeg()).value();
    ASSERT_EQ(image.pixels.size(), 9u * 5 * 4);
    const int expected[] = {250, 120, 10, 255};
    // JPEG is lossy, so each channel may be off by 4. The size check above keeps this loop from
    // passing on an empty picture.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) ASSERT_NEAR(image.pixels[i], expected[i % 4], 4);
}

TEST_F(ImageTest, NoOtherFormatIsDecoded) {
    const auto gif = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;
    for (const std::string& bytes : {gif, "P6 1 1 255 abc"s, "<svg width='1' height='1'/>"s, ""s}) {
        EXPECT_FALSE(decodeImage(bytes)) << bytes;
    }
    EXPECT_FALSE(loadImage(folder.path() + "missing.png"));
}

TEST_F(ImageTest, TooManyPixelsAreRefused) {
    // The count of pixels decides, not the side: 4097 * 2 passes, while 4097 * 4096 is 4096 more
    // than 2^24.
    EXPECT_TRUE(decodeImage(blackPng(4097, 2)));
    EXPECT_FALSE(decodeImage(blackPng(4097, 4096)));

    std::string jpeg = orangeJpeg();
    // FF C0 opens the frame header. Two bytes of length and one of precision follow, then height
    // and width, both set here to 0x1001, or 4097.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x10\x01\x10\x01");
    EXPECT_FALSE(decodeImage(jpeg));
}

TEST_F(ImageTest, APngCutInsideAnOptionalChunkIsRefused) {
    // Eight bytes of signature and 25 of IHDR: length, type, 13 bytes of data and checksum.
    constexpr std::size_t kEndOfHeader = 33;
    // The chunk announces 0x17, or 23, bytes, but only the four of "Soft" follow.
    EXPECT_FALSE(decodeImage(png(translucent).substr(0, kEndOfHeader) + "\0\0\0\x17tEXtSoft"s));
}

TEST_F(ImageTest, ADamagedFileGivesNothingOrAWholePicture) {
    for (const std::string& whole : {png(translucent), orangeJpeg()}) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            std::string flipped = whole;
            // Flips the lowest bit of each half of the byte, so every position is tried both
            // changed and as the place where the file ends.
            flipped[i] ^= 0x11;
            for (const std::string& damaged : {whole.substr(0, i), flipped}) {
                const Image image = decodeImage(damaged).value_or(Image());
                // A refusal counts as an empty Image, whose size must fit the same sum.
                ASSERT_EQ(image.pixels.size(), 4u * image.width * image.height);
            }
        }
    }
}

}  // namespace
}  // namespace engine
