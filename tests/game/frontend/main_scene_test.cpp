/*
 * Opens the main menu and checks its buttons, dots, cursor and top bar, and the panels behind
 * them. Taps change the session, settings or platform calls, which the tests then compare, while
 * routes that leave the menu are only counted by the fixture. One suite builds its own driver for
 * several screen sizes, to see that the cursor hides no other button.
 */
#include "game/frontend/main_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/player_manager.h"
#include "game/core/settings_manager.h"
#include "game/core/utils.h"
#include "game/frontend/menu_fixture.h"
#include "game/popups/age_screen_popup.h"
#include "game/popups/profile_sprite.h"
#include "game/web/score_manager.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

class MainMenu : public MenuTest {
protected:
    // Keeps ads from loading by themselves, so a test decides through loadedAds which videos are
    // ready.
    MainMenu() { game.platform().adsLoad = false; }

    void chooseAge(int age) {
        game.tap("date_of_birth");
        // One year more than the age, so that the age is reached whatever the birthday: 12 gives
        // the current year minus 13.
        game.waitFor<AgeScreenPopup>().selectedYear = Utils::getCurrentYear() - age - 1;
        game.tap("back");
    }
};

TEST_F(MainMenu, DotsShowWhatWaitsBehindAButton) {
    PlayerManager::getInstance().requests.emplace_back();
    game.show<MainScene>();
    EXPECT_TRUE(game.sees("friends_dot"));
    EXPECT_TRUE(game.sees("buy"));

    PlayerManager::getInstance().requests.clear();
    game.tap("video");
    game.waitForText("No video is ready");
    game.tap("back");
    // The plain button is back once the request list is empty, without opening the menu anew.
    game.waitFor("friends");

    game.platform().loadedAds = {BannerType::MenuVideo, BannerType::StoreVideo};
    // Loaded ads alone do not redraw an open menu; this report makes it show the dots.
    PaymentManager::getInstance().onRewardedVideoReceived();
    EXPECT_TRUE(game.sees("video_dot"));
    EXPECT_TRUE(game.sees("buy_dot"));
}

TEST_F(MainMenu, OnlyEuropeHasThePrivacyButton) {
    game.show<MainScene>();
    EXPECT_FALSE(game.sees("privacy"));

    game.platform().inEuropeanEconomicArea = true;
    game.show<MainScene>();
    game.tap("privacy");
    EXPECT_EQ(callsOf("showPrivacyForm").size(), 1U);
}

TEST_F(MainMenu, TheCursorPointsUntilTheRulesWereRead) {
    session.settings.rule_viewed = false;
    game.show<MainScene>();
    game.tap("rules");
    // Opening the rules is not enough: the cursor stays until they are closed, and then stays away
    // from later menus too.
    EXPECT_TRUE(game.sees("cursor.png"));
    game.tap("back");
    EXPECT_FALSE(game.sees("cursor.png"));
    game.show<MainScene>();
    EXPECT_FALSE(game.sees("cursor.png"));
}

/// Where the node's content lies on the screen.
engine::Rect boxOnScreen(const engine::Node& node) {
    const engine::Transform toScene = node.toScene();
    const engine::Point corner = toScene.apply({0, 0});
    const engine::Point opposite = toScene.apply({node.contentSize().width, node.contentSize().height});
    // A mirrored node swaps its corners, hence the smaller coordinate and the absolute distance:
    // corners at x 50 and 10 give a left edge of 10 and a width of 40. Two corners are enough only
    // while the node's sides stay parallel to the screen's.
    return {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
            {std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)}};
}

bool overlap(const engine::Rect& one, const engine::Rect& other) {
    // The comparisons are strict, so boxes that merely touch, one ending at 100 where the other
    // begins, do not overlap.
    return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
           other.bottom() < one.top();
}

class MainMenuOnEveryShape : public testing::TestWithParam<engine::Size> {};

TEST_P(MainMenuOnEveryShape, TheCursorCoversNoButtonButTheOneItPointsAt) {
    // The size has to be given when the driver is built, which is why this suite does not use the
    // MenuTest fixture.
    support::GameDriver game{GetParam()};
    game.passGate();
    Session::getInstance().settings.rule_viewed = false;
    game.show<MainScene>();
    // Relies on the unread rules set above; without them there is no cursor and front() would have
    // nothing to return.
    const engine::Rect cursor = boxOnScreen(*game.pictures("cursor.png").front());
    for (const engine::MenuItem* button : game.all<engine::MenuItem>()) {
        if (button->frameName().starts_with("rules")) continue;
        EXPECT_FALSE(overlap(cursor, boxOnScreen(*button))) << button->frameName();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuOnEveryShape,
                         testing::Values(engine::Size{640, 1136}, engine::Size{768, 1024},
                                         engine::Size{1080, 2340}),
                         [](const auto& shape) {
                             // Whole numbers give names such as 640x1136; a decimal point would
                             // not be allowed in a test name.
                             return std::to_string(static_cast<int>(shape.param.width)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.height));
                         });

TEST_F(MainMenu, TheAgeSetsTheAudienceAndAChildIsLockedOut) {
    game.show<MainScene>();
    for (const int age : {18, 17, 12}) chooseAge(age);
    EXPECT_EQ(session.settings.year_of_birth, Utils::getCurrentYear() - 13);

    chooseAge(11);
    // One call for each choice, in order 18, 17, 12 and 11: the refused age still sets the
    // audience to 0.
    EXPECT_THAT(callsOf("setAudience"),
                ElementsAre("setAudience(1)", "setAudience(0)", "setAudience(0)", "setAudience(0)"));
    // The refusal also wipes the year accepted before, and its popup offers no way back to the
    // menu.
    EXPECT_EQ(SettingsManager::getInstance().year_of_birth, 0);
    EXPECT_EQ(popupCount(), 1U);
    EXPECT_TRUE(game.seesText("at least 12"));
    EXPECT_FALSE(game.sees("back"));
}

TEST_F(MainMenu, OnlyAChangedProfileIsUploadedAndTheTopBarFollowsIt) {
    game.show<MainScene>();
    game.tap("profile");
    game.tap("back");
    EXPECT_EQ(game.peer().count("/users"), 0U);

    game.tap("profile");
    // Stands for an edit in the panel; closing it uploads the profile only if this flag is set.
    game.waitFor<ProfileSprite>().changed = true;
    session.player.name = "Jade";
    game.tap("back");
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_THAT(game.peer().last("/users").body, testing::HasSubstr("Jade"));
    EXPECT_TRUE(game.seesText("Jade"));
}

TEST_F(MainMenu, EachLeaderboardButtonLeadsToItsBoardOfTheChosenCity) {
    game.peer().alwaysAnswer("", "{}");
    game.show<MainScene>();
    for (const auto& [button, board] : {std::pair{"score_leaderboard", ScoreManager::kGameScoreBoard},
                                        {"balance_leaderboard", ScoreManager::kBalanceBoard}}) {
        game.tap(button);
        game.tap("trophy_2.png");
        EXPECT_EQ(popupCount(), 1U);
        // The third trophy stands for index 2, and the board must be the one of the button that
        // was tapped.
        EXPECT_EQ(game.peer().last().body, ScoreManager::jsonFromGameID(board, 2, ""));
        game.tap("back");
    }
}

TEST_F(MainMenu, TheBackKeyAsksToQuitEvenAboveAPanel) {
    game.show<MainScene>();
    game.tap("settings");
    game.pressBack();
    game.pressBack();
    // The panel and one question: the second press does not stack another on top. Answering "no"
    // then leaves the panel open.
    EXPECT_EQ(popupCount(), 2U);
    game.tap("no");
    EXPECT_EQ(popupCount(), 1U);
    EXPECT_EQ(farewells, 0);

    game.pressBack();
    game.tap("yes");
    EXPECT_EQ(farewells, 1);
}

}  // namespace
}  // namespace sanvoria
