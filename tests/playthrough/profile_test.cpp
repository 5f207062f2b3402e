/*
 * Follows changes made in the profile popup, an unlocked avatar or a new name, from the tap to the
 * service and back, and opens a city's leaderboard. Results are read on the screen, in the session
 * and at the service, since a change may reach one and not the others.
 */
#include <gtest/gtest.h>

#include "game/core/session.h"
#include "game/core/translation.h"
#include "game/popups/profile_sprite.h"
#include "game/web/score_manager.h"
#include "support/acquaintances.h"

namespace sanvoria {
namespace {

class ProfilePlaythrough : public testing::Test {
protected:
    void unlockAnAvatarWith(std::int64_t chips) {
        game.startAtMainMenu(chips);
        for (const char* button : {"profile", "more", "more", "avatar15.png", "yes"}) game.tap(button);
        game.run(1);
    }

    /// As somebody else is told it.
    support::LocalServices::Answer userAtTheService() {
        // A separate remote player asks, so the answer cannot come from what the game itself
        // remembers.
        return support::RemotePlayer(game.services()).post("users/" + std::to_string(game.userId()));
    }

    support::OnlineGame game;
};

// The million is the exact price, so the balance ends at 0; with the test of 999,999 below it pins
// the limit from both sides.
TEST_F(ProfilePlaythrough, ExactlyEnoughChipsUnlockAnAvatar) {
    unlockAnAvatarWith(1'000'000);
    EXPECT_EQ(game.serviceBalance(), 0);
    for (const char* button : {"avatar15.png", "back", "back", "back"}) game.tap(button);
    game.run(1);
    EXPECT_EQ(userAtTheService()["avatar_index"].asInt(), 15);
}

TEST_F(ProfilePlaythrough, AnUnlockIsPaidForAlthoughThePopupClosesBeforeTheServiceAnswers) {
    game.startAtMainMenu(1'000'000);
    // The answer takes 5 seconds while the popup is gone after 0.6, so it arrives when the popup
    // that asked no longer exists. The run of 6 seconds outlasts the delay.
    game.services().befall("bags", {.answerDelay = 5});
    for (const char* button : {"profile", "more", "more", "avatar15.png", "yes", "back", "back", "back"})
        game.tap(button);
    game.run(0.6);
    ASSERT_FALSE(game.find<ProfileSprite>());
    game.run(6);
    EXPECT_EQ(game.serviceBalance(), 0);
    EXPECT_EQ(Session::getInstance().player.balance, 0);
    EXPECT_TRUE(game.seesText("$0"));
}

TEST_F(ProfilePlaythrough, OneChipTooFewUnlocksNothing) {
    unlockAnAvatarWith(999'999);
    EXPECT_TRUE(game.seesText(translated("Not enough chips to unlock")));
    EXPECT_EQ(game.serviceBalance(), 999'999);
    // The refusal is made by the game itself, before any request is sent.
    EXPECT_EQ(game.services().count("bags"), 0U);
}

TEST_F(ProfilePlaythrough, ANewNameReachesTheServiceAndOutlivesARestart) {
    game.startAtMainMenu();
    // Characters beyond ASCII, a space and a %s, which would come out changed if the name were
    // ever used as a format string.
    game.platform().typedText = "阿珍 100%s";
    for (const char* button : {"profile", "editbox.png", "back"}) game.tap(button);
    game.run(1);
    EXPECT_EQ(userAtTheService()["name"].asString(), "阿珍 100%s");
    game.relaunch();
    game.waitFor("single_game");
    EXPECT_TRUE(game.seesText("阿珍 100%s"));
}

TEST_F(ProfilePlaythrough, ACityLeaderboardOpensOnTheUsersOwnRow) {
    constexpr int kParis = 3;
    game.startAtMainMenu();
    support::Acquaintances people(game);
    // Twelve rivals with 9,000 to 9,011 stand above the user's 4,250, so his row is the thirteenth
    // and must be shown without any scrolling by the test.
    for (int rival = 0; rival < 12; ++rival)
        people.stranger("Rival").publishScore(ScoreManager::kGameScoreBoard, kParis, 9000 + rival);
    ScoreManager::getInstance().publishScore(ScoreManager::kGameScoreBoard, kParis, Score("Mine", 4250, 0, 0),
                                             Session::getInstance().player.getSignature(), false);

    game.tap("score_leaderboard");
    game.tap("trophy_3.png");
    game.waitForText("+$4,250");
    EXPECT_TRUE(game.seesText("Mine"));
    EXPECT_TRUE(game.sees("paris_title.png"));
}

}  // namespace
}  // namespace sanvoria
