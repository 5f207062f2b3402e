/*
 * Checks that the farewell scene makes a single platform call, showBanner(5), until the back
 * button ends the application with one finish.
 */
#include "game/frontend/thank_you_scene.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"

namespace sanvoria {
namespace {

TEST(Farewell, AsksForTheAdAndEndsTheApplicationOnThePress) {
    support::GameDriver game;
    game.passGate();
    game.show<ThankYouScene>();
    EXPECT_EQ(game.platform().calls, std::vector<std::string>{"showBanner(5)"});
    game.tap("back");
    EXPECT_EQ(game.platform().callsOf("finish").size(), 1U);
}

}  // namespace
}  // namespace sanvoria
