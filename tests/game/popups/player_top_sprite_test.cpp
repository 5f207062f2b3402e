/*
 * Checks, through the text and pictures on screen, when the bar at the top swaps its amount during
 * an animation and which avatar indices it draws as empty.
 */
#include "game/popups/player_top_sprite.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"

namespace sanvoria {
namespace {

class TopBar : public testing::Test {
protected:
    PlayerTopSprite& show() {
        game.passGate();
        return game.showBackdrop().add<PlayerTopSprite>({.at = kWindowCentre});
    }

    support::GameDriver game;
    // The initializer calls show(), which uses game, so game has to stay declared above bar.
    PlayerTopSprite& bar = show();
};

TEST_F(TopBar, AnAnimatedBalanceChangesAtThePeakAndTheLatestAmountWins) {
    bar.setBalance(1000, false);
    bar.setBalance(2000, true);
    game.run(0.05);
    EXPECT_TRUE(game.seesText("$1,000"));
    bar.setBalance(3000, false);
    game.run(0.3);
    EXPECT_TRUE(game.seesText("$3,000"));
}

TEST_F(TopBar, AnAvatarThatAUserCannotHaveIsEmpty) {
    for (const int index : {-1, 70, 100}) {
        // Going back to avatar 69 first means the empty picture must come from the index under
        // test, not from the round before.
        bar.setAvatarIndex(69);
        EXPECT_TRUE(game.sees("avatar69.png"));
        bar.setAvatarIndex(index);
        EXPECT_TRUE(game.sees("avatar_empty.png")) << index;
    }
}

}  // namespace
}  // namespace sanvoria
