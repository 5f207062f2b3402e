/*
 * A countdown is checked for its label, its ring and its callback, with game time moved on in
 * small and in very long steps.
 */
#include "game/table_screen/widgets/progress_sprite.h"

#include "game/table_screen/widgets/widget_test.h"

namespace sanvoria {
namespace {

using Countdown = WidgetTest;

TEST_F(Countdown, RoundsTheSecondsUpAndStopsAtZeroEvenAfterALongFrame) {
    auto& countdown = show<ProgressSprite>();
    countdown.setTarget(30);
    // 30 - 12.5 leaves 17.5, shown as 18, and 12.5 / 30 is 41.7 percent.
    countdown.setProgress(12.5F);
    game.step();
    EXPECT_EQ(texts(), Names{"18"});
    EXPECT_NEAR(game.find<engine::RadialTimer>()->percent(), 41.7, 0.1);

    game.run(17);
    // This one frame jumps from about 29.5 past the target of 30.
    game.step(5);
    game.run(2);
    EXPECT_EQ(texts(), Names{"0"});
    EXPECT_EQ(game.find<engine::RadialTimer>()->percent(), 100);
}

TEST_F(Countdown, StrikesWhenItRunsOutAndAgainOnlyAfterASecondOrMoreIsGivenBack) {
    auto& countdown = show<ProgressSprite>();
    int strikes = 0;
    countdown.whenRunOut([&] { ++strikes; });
    countdown.setTarget(3);
    game.run(4);
    EXPECT_EQ(strikes, 1);

    countdown.setProgress(2.5F);
    game.run(1);
    EXPECT_EQ(strikes, 1) << "half a second is a frame's jitter";
    // Two seconds are given back, so it strikes again after two, not after one.
    countdown.setProgress(1);
    game.run(1);
    EXPECT_EQ(strikes, 1);
    game.run(1.5);
    EXPECT_EQ(strikes, 2);
}

}  // namespace
}  // namespace sanvoria
