#include "engine/graphics/image.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "support/black_png.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::blackPng;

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
    const std::string file = folder.path() + "picture";
    const Image translucent{1, 3, {255, 0, 0, 255, 0, 200, 0, 128, 1, 2, 3, 0}};
};

TEST_F(ImageTest, APngKeepsItsRowsColoursAndStraightAlpha) {
    ASSERT_TRUE(savePng(translucent, file));
    const Image loaded = loadImage(file).value();
    EXPECT_EQ(std::pair(loaded.width, loaded.height), std::pair(1, 3));
    EXPECT_EQ(loaded.pixels, translucent.pixels);
    EXPECT_FALSE(savePng({2, 2, {0}}, file));
}

TEST_F(ImageTest, AJpegBecomesOpaqueColour) {
    const Image image = decodeImage(orangeJpeg()).value();
    ASSERT_EQ(image.pixels.size(), 9u * 5 * 4);
    const int expected[] = {250, 120, 10, 255};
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
    EXPECT_TRUE(decodeImage(blackPng(4097, 2)));
    EXPECT_FALSE(decodeImage(blackPng(4097, 4096)));

    std::string jpeg = orangeJpeg();
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x10\x01\x10\x01");
    EXPECT_FALSE(decodeImage(jpeg));
}

TEST_F(ImageTest, APngCutInsideAnOptionalChunkIsRefused) {
    constexpr std::size_t kEndOfHeader = 33;
    EXPECT_FALSE(decodeImage(png(translucent).substr(0, kEndOfHeader) + "\0\0\0\x17tEXtSoft"s));
}

TEST_F(ImageTest, ADamagedFileGivesNothingOrAWholePicture) {
    for (const std::string& whole : {png(translucent), orangeJpeg()}) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            std::string flipped = whole;
            flipped[i] ^= 0x11;
            for (const std::string& damaged : {whole.substr(0, i), flipped}) {
                const Image image = decodeImage(damaged).value_or(Image());
                ASSERT_EQ(image.pixels.size(), 4u * image.width * image.height);
            }
        }
    }
}

}  // namespace
}  // namespace engine
