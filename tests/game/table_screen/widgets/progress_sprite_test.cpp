#include "game/table_screen/widgets/progress_sprite.h"

#include "game/table_screen/widgets/widget_test.h"

namespace sanvoria {
namespace {

using Countdown = WidgetTest;

TEST_F(Countdown, RoundsTheSecondsUpAndStopsAtZeroEvenAfterALongFrame) {
    auto& countdown = show<ProgressSprite>();
    countdown.setTarget(30);
    countdown.setProgress(12.5F);
    game.step();
    EXPECT_EQ(texts(), Names{"18"});
    EXPECT_NEAR(game.find<engine::RadialTimer>()->percent(), 41.7, 0.1);

    game.run(17);
    game.step(5);
    game.run(2);
    EXPECT_EQ(texts(), Names{"0"});
    EXPECT_EQ(game.find<engine::RadialTimer>()->percent(), 100);
}

}  // namespace
}  // namespace sanvoria
