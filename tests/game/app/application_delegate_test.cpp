/*
 * Launches the game through a test driver and checks what a second launch keeps and what stops in
 * the background.
 */
#include "game/app/application_delegate.h"

#include <gtest/gtest.h>

#include "engine/audio/pausable_audio.h"
#include "support/game_driver.h"

namespace sanvoria {
namespace {

TEST(ApplicationDelegate, LaunchKeepsAnExistingViewAndASecondLoadReplacesTheDelegate) {
    support::GameDriver game;
    game.director().setDesignResolution({1, 1});
    game.launch();
    const engine::View* view = game.director().view();
    EXPECT_EQ(view->name(), "Sanvoria");
    // Launch has replaced the 1 by 1 design size set before it.
    EXPECT_EQ(game.director().windowSize(), (engine::Size{640, 1136}));
    EXPECT_TRUE(game.director().runningScene());

    // Makes a new delegate current, whose launch must go on with the view that is already there.
    engine::Application& second = initializeGame();
    EXPECT_EQ(engine::Application::current(), &second);
    EXPECT_TRUE(second.launch());
    EXPECT_EQ(game.director().view(), view);
}

TEST(ApplicationDelegate, NoFrameRunsInTheBackground) {
    support::GameDriver game;
    game.launch();
    int frames = 0;
    game.director().overlay().everyFrame([&](float) { ++frames; });

    engine::Application::current()->enterBackground();
    game.run(1);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(engine::PausableAudio::getInstance().isPaused());

    engine::Application::current()->enterForeground();
    game.step();
    // The second spent in the background is not made up for: one step gives one frame.
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(engine::PausableAudio::getInstance().isPaused());
}

}  // namespace
}  // namespace sanvoria
