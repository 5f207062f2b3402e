/*
 * Checks how the screen's proportions are classed and how a node is scaled to a wanted size in
 * pixels. The shape follows from the screen size set on the director, while the design resolution
 * stays fixed.
 */
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "game/core/nodewerk_utils.h"
#include "game/core/utils.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

TEST(Screen, HasItsShapeJudgedByTheVisibleArea) {
    const support::Sandbox sandbox;
    auto& director = engine::Director::getInstance();
    director.setDesignResolution({640, 1136});

    // Height divided by width decides: 1.5 is squat but not very squat, 1.33 is both, 1.6 is
    // neither, and 2.17 is tall.
    const struct {
        engine::Size screen;
        bool squat, verySquat, tall;
    } shapes[] = {
        {{640, 1136}, false, false, false},  {{768, 1024}, true, true, false},
        {{640, 960}, true, false, false},    {{800, 1200}, true, false, false},
        {{1200, 1920}, false, false, false}, {{1125, 2436}, false, false, true},
    };
    for (const auto& [screen, squat, verySquat, tall] : shapes) {
        SCOPED_TRACE(screen.height);
        director.setScreenSize(screen);
        EXPECT_EQ(Utils::is4To3(), squat);
        EXPECT_EQ(Utils::smallerThan3To2(), verySquat);
        EXPECT_EQ(Utils::heightToWidthGreaterThan2(), tall);
    }
}

TEST(Screen, ScalesANodeByItsWholePixels) {
    const support::Sandbox sandbox;
    engine::Node node;
    node.setContentSize({61.9f, 100});
    // The width 61.9 counts as 61 whole pixels, so 122 / 61 gives exactly 2; the height gives 50 /
    // 100.
    NodewerkUtils::scaleToPixel(node, 122, 50);
    EXPECT_EQ(node.scale(), (engine::Point{2, 0.5f}));

    // Half a pixel counts as zero, which cannot be divided by, so the whole scale stays as it was,
    // even the height's.
    node.setContentSize({0.5f, 10});
    NodewerkUtils::scaleToPixel(node, 10, 10);
    EXPECT_EQ(node.scale(), (engine::Point{2, 0.5f}));
}

}  // namespace
}  // namespace sanvoria
