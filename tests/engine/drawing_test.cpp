/*
 * Draws small scenes on a support::Stage and checks the pixels captured from it, since that is
 * where z order, clipping, orientation and fill direction show. The later tests follow textures
 * through the FrameCache: when a sheet is loaded, when a purge lets it go, and what a missing or
 * damaged file leaves behind. Points count from the bottom left, as in a scene, while the rows of
 * an Image count from the top.
 */
#include <gtest/gtest.h>

#include "engine/graphics/frame_cache.h"
#include "engine/graphics/sheet_file.h"
#include "engine/nodes/color_layer.h"
#include "engine/nodes/loading_bar.h"
#include "engine/nodes/radial_timer.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Point kMiddle{320, 568};

// Turns a scene point into a pixel: in an image 1136 high, y 568 is row 1136 - 1 - 568 = 567. A
// point above or below the image makes at() throw, but one past the right edge silently reads the
// next row.
Color colorAt(const Image& image, Point point) {
    const auto* pixel = &image.pixels.at(
        4 * ((image.height - 1 - static_cast<int>(point.y)) * image.width + static_cast<int>(point.x)));
    return {pixel[0], pixel[1], pixel[2]};
}

// Counts what differs from the black background, so a glyph's faint edge pixels count as much as
// its solid ones.
int litPixels(const Image& image, const Rect& area) {
    int count = 0;
    for (int y = 0; y < area.size.height; ++y) {
        for (int x = 0; x < area.size.width; ++x)
            count += colorAt(image, area.origin + Point{1.0F * x, 1.0F * y}) != kBlack;
    }
    return count;
}

class Drawing : public testing::Test {
protected:
    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        Kind& node = scene.addChild(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
        node.setPosition(kMiddle);
        return node;
    }

    // Must stay the first member: the scene is taken from it, and it has to outlive that
    // reference.
    support::Stage stage;
    Node& scene = stage.show<Node>();
    FrameCache& frames = FrameCache::getInstance();
};

TEST_F(Drawing, FollowsZOrderOpacityAndClipping) {
    // Added first but with z order 1, so it must still be drawn over the blue layer added after it
    // with the default order.
    auto& faded = scene.addChild(std::make_shared<Node>(), 1);
    faded.setContentSize({100, 100});
    faded.setAnchor({0, 0});
    faded.setOpacity(0.5F);
    faded.setClipsChildren(true);
    faded.addChild(std::make_shared<ColorLayer>(kRed, Size{400, 400}));
    add<ColorLayer>(kBlue, Size{2000, 2000});

    const Image image = stage.capture();
    // Half of red over half of blue gives about 127 of each. The opacity is set on the parent only
    // and has to reach the child.
    EXPECT_NEAR(colorAt(image, {50, 50}).red, 127, 2);
    EXPECT_NEAR(colorAt(image, {50, 50}).blue, 127, 2);
    // Red would cover this point too, if the parent's box of 100 by 100 did not cut it off.
    EXPECT_EQ(colorAt(image, {150, 50}), kBlue);
}

TEST_F(Drawing, APictureFileIsDrawnUprightAndShrunkToItsLimit) {
    Image picture{64, 64};
    // Rows run from the top, so the first 32 of the 64 are red and a picture drawn upside down
    // would show blue above.
    for (int index = 0; index < 64 * 64; ++index) {
        const Color color = index < 32 * 64 ? kRed : kBlue;
        picture.pixels.insert(picture.pixels.end(), {color.red, color.green, color.blue, 255});
    }
    ASSERT_TRUE(savePng(picture, stage.path() + "flag.png"));
    auto& sprite = add<Sprite>();
    // The limit of 32 halves the 64 pixels. The sprite then reaches 16 from the middle each way,
    // and the points 8 above and below lie well inside the two halves.
    sprite.setFrame(loadPictureFrame(stage.path() + "flag.png", 32));

    EXPECT_EQ(sprite.contentSize(), (Size{32, 32}));
    const Image image = stage.capture();
    EXPECT_EQ(colorAt(image, kMiddle + Point{0, 8}), kRed);
    EXPECT_EQ(colorAt(image, kMiddle - Point{0, 8}), kBlue);
    EXPECT_FALSE(loadPictureFrame(stage.path() + "missing.png", 32));
}

TEST_F(Drawing, TheTimerFillsClockwiseAndTheBarFromTheLeft) {
    auto& timer = add<RadialTimer>("avatar0.png");
    // A quarter, clockwise from the top, is the upper right. The points below it and to its left
    // lie in the next quarter and the last.
    timer.setPercent(25);
    Image image = stage.capture();
    EXPECT_NE(colorAt(image, kMiddle + Point{20, 20}), kBlack);
    EXPECT_EQ(colorAt(image, kMiddle + Point{20, -20}), kBlack);
    EXPECT_EQ(colorAt(image, kMiddle + Point{-20, 20}), kBlack);
    // The bar stands on the same spot, so the timer's pixels must be gone before the bar's are
    // read.
    timer.removeFromParent();

    // Half of a bar centred on the middle ends at the middle: 40 to the left is filled and 10 to
    // the right is not.
    add<LoadingBar>("progress_bar.png", Rect{{31, 15}, {426, 15}}).setPercent(50);
    image = stage.capture();
    EXPECT_NE(colorAt(image, kMiddle - Point{40, 0}), kBlack);
    EXPECT_EQ(colorAt(image, kMiddle + Point{10, 0}), kBlack);
}

TEST_F(Drawing, ALineShowsWholeInABoxLowerThanItself) {
    const auto font = trueTypeFont("fonts/SourceHanSans-Normal.otf", 40);
    const Rect around{kMiddle - Point{150, 80}, {300, 160}};
    auto& free = add<Label>(font, LabelStyle{}, "Ågy漢");
    const int whole = litPixels(stage.capture(), around);
    free.removeFromParent();

    // The box is 20 high for a font of size 40, so cutting the line to its box would lose far more
    // than the tenth allowed below.
    add<Label>(font, LabelStyle{.box = {200, 20}, .verticalAlign = VerticalAlign::Top}, "Ågy漢");
    // Keeps the comparison from passing with two empty pictures.
    EXPECT_GT(whole, 500);
    EXPECT_NEAR(litPixels(stage.capture(), around), whole, whole / 10);
}

TEST_F(Drawing, APurgeWaitsForTheEndOfTheFrameAndSparesWhatIsShownOrLoadedAgain) {
    frames.loadSheet("spin", PixelFormat::Rgba4444);
    frames.loadSheet("cat", PixelFormat::Rgb565);
    // Shows a picture for one capture, so that its texture is loaded, and takes it off again. The
    // raw pointer is read after the purge, so the test relies on the cache keeping the Texture
    // object when its pixels go.
    const auto draw = [&](const char* name) {
        auto& sprite = add<Sprite>(name);
        stage.capture();
        sprite.removeFromParent();
        return frames.frame(name)->region.texture;
    };
    const Texture* reloaded = draw("spin0.png");
    const Texture* unused = draw("cat0_0.png");
    const Texture* shown = draw("avatar0.png");
    add<Sprite>("avatar0.png");

    frames.purgeUnused();
    // The purge only marks: frames being drawn may still use the texture, so it goes at the next
    // step.
    EXPECT_TRUE(unused->isLoaded());
    // Comes after the purge and before the end of the frame, which must take the sheet off the
    // list again.
    frames.loadSheet("spin", PixelFormat::Rgba4444);
    stage.step();
    EXPECT_FALSE(unused->isLoaded());
    EXPECT_TRUE(reloaded->isLoaded() && shown->isLoaded());
    EXPECT_EQ(frames.loadedFormat("spin"), PixelFormat::Rgba4444);
    EXPECT_EQ(frames.loadedFormat("cat"), std::nullopt);
}

TEST_F(Drawing, ALoadedSheetComesToTheScreenBeforeAnythingShowsIt) {
    frames.loadSheet("cat", PixelFormat::Rgb565);
    stage.capture();
    EXPECT_TRUE(frames.frame("cat0_0.png")->region.texture->isLoaded());
    EXPECT_FALSE(frames.frame("spin0.png")->region.texture->isLoaded()) << "a sheet that nobody loaded waits";
}

TEST(Sheets, WhatIsMissingOrDamagedIsReportedAndDrawsNothing) {
    support::Sandbox sandbox;
    const std::string texture = FileSystem::getInstance().readAsset("spin.pvr.ccz").value();
    EXPECT_TRUE(decodeSheetTexture(texture));
    // Cuts the file at nothing, at two lengths near its start and in the middle; none may decode
    // to a partial picture.
    for (const std::size_t length : {std::size_t{0}, std::size_t{10}, std::size_t{30}, texture.size() / 2}) {
        EXPECT_FALSE(decodeSheetTexture(texture.substr(0, length)));
    }
    EXPECT_FALSE(parseSheetDescription("<plist><dict/></plist>"));

    EXPECT_EQ(Sprite("nothing.png").contentSize(), Size{});
    EXPECT_EQ(Sprite("nothing.png").frameName(), "");
    // Two sprites asked for the picture, and it is reported once.
    EXPECT_EQ(missingAssets(), std::vector<std::string>{"picture nothing.png"});
}

}  // namespace
}  // namespace engine
