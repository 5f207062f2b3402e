/*
 * Plays the menus as a user would, by tapping pictures found by name, and compares what the screen
 * shows with what the service holds. The tests share an OnlineGame, which drives the game and its
 * services in simulated time, so time has to be run after a tap before an answer can be expected.
 * Several of them end in expectSettledAt, where the screen and the service must agree on the
 * balance. Relaunching the game within a test shows what was really kept.
 */
#include "support/main_menu.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/core/session.h"
#include "game/core/translation.h"
#include "game/core/utils.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/thank_you_scene.h"
#include "game/popups/age_screen_popup.h"
#include "game/store/random_reward.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "game/web/score_manager.h"
#include "support/online_game.h"
#include "support/remote_player.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

class MainMenuPlaythrough : public testing::Test {
protected:
    static Session& session() { return Session::getInstance(); }

    // The two seconds let popups close and requests be answered. After that no popup may be open,
    // so a second prompt fails the test even if the balance is right.
    void expectSettledAt(std::int64_t balance) {
        game.run(2);
        EXPECT_EQ(game.find<Popup>(), nullptr) << game.describe();
        EXPECT_TRUE(game.seesText(Utils::convertToDollar(balance))) << game.describe();
        EXPECT_EQ(game.serviceBalance(), balance);
    }

    /// How many entries the first city has on both boards together.
    std::size_t countScores() {
        // Both boards are asked for anew and the answers need the second that follows; the sizes
        // read earlier would be those of the previous refresh.
        ScoreManager& scores = ScoreManager::getInstance();
        for (const int board : {ScoreManager::kGameScoreBoard, ScoreManager::kBalanceBoard})
            scores.refresh(board, 0, session().player.getSignature());
        game.run(1);
        return scores.gameScores.last24Hours.size() + scores.balances.last24Hours.size();
    }

    support::OnlineGame game;
};

TEST_F(MainMenuPlaythrough, TheRandomRewardPaysOnceHoweverFastItsButtonIsPressed) {
    game.startAtMainMenu(3000);
    game.tap("video_dot");
    game.tap("big_rewarded_video");
    game.waitForText("You won");
    game.run(0.6);
    const std::int64_t reward = session().pendingReward;
    EXPECT_THAT(kRandomRewards, testing::Contains(reward));
    EXPECT_TRUE(game.seesText("You won " + Utils::convertToDollar(reward)));

    // The button's place is noted once and then pressed three times, whether or not the button is
    // still there. A reward of 500 must give 3,500 and not 4,500.
    const auto button = support::Stage::centreOf(*game.pictures("back").back());
    for (int press = 0; press < 3; ++press) game.tapAt(button);
    expectSettledAt(3000 + reward);

    game.tap("video");
    game.waitForText("No video is ready");
}

TEST_F(MainMenuPlaythrough, TheTopBarShowsTheRefilledBalanceBehindItsPrompt) {
    game.logIn(10);
    game.platform().adsLoad = false;
    game.show<MainScene>();
    game.run(0.1);
    ASSERT_TRUE(game.seesText("topped you up"));
    // Read while the prompt is still open. The label has to be exactly $3,000, so a sentence that
    // merely contains the amount does not count.
    const auto amounts = game.labels("$");
    EXPECT_TRUE(std::ranges::any_of(amounts, [](const auto* label) { return label->text() == "$3,000"; }))
        << game.describe();
    game.tap("back");
    expectSettledAt(3000);
}

TEST_F(MainMenuPlaythrough, TheMenusShowTheBalanceOfADealScoredAfterLeavingItsTable) {
    support::TablePlayer player(game);
    game.startAtMainMenu();
    player.goToTable();
    support::RemotePlayer ann(game.services(), "Ann");
    ann.sit(player.table().id, 0);
    ann.playAlong({.arrange = 40});
    player.sit(1);
    player.bet(2);
    game.waitFor<SetUpCardSprite>();
    game.pressBack();
    game.tap("yes");
    game.tap("next");
    game.waitFor("single_game");
    game.run(60);
    const std::int64_t scored = game.serviceBalance();
    // With an unchanged balance the check of the menu below would pass even if the menu had never
    // been brought up to date.
    ASSERT_NE(scored, 3000) << "the deal is scored after he has left";

    game.tap("rules");
    game.run(1);
    game.tap("back");
    game.run(1);
    EXPECT_TRUE(game.seesText(Utils::convertToDollar(scored))) << game.describe();
    // Changed at the service alone, so the $5,000 can reach the screen only if opening the tables
    // asks for the balance again.
    game.services().setBalance(game.userId(), 5000);
    game.tap("single_game");
    game.run(1);
    EXPECT_TRUE(game.seesText("$5,000")) << game.describe();
}

TEST_F(MainMenuPlaythrough, AChildWhoIsLockedOutIsAMinorToTheAdsAndSeesNoneOnTheWayOut) {
    game.startAtMainMenu();
    game.tap("date_of_birth");
    game.waitFor<AgeScreenPopup>().selectedYear = Utils::getCurrentYear() - 11;
    // Calls made during the start are dropped, so that the expectations below see just what
    // follows from the age entered.
    game.platform().calls.clear();
    game.tap("back");
    game.waitForText(translated("Not allow to play"));
    game.pressBack();
    game.tap("yes");
    game.waitFor<ThankYouScene>();
    game.run(1);
    EXPECT_THAT(game.platform().callsOf("setAudience"), testing::ElementsAre("setAudience(0)"));
    EXPECT_THAT(game.platform().callsOf("showBanner"), testing::IsEmpty());
}

// One chip below 3,000 is enough for a refill. After the relaunch the balance is exactly 3,000,
// and expectSettledAt makes sure that no prompt comes up again.
TEST_F(MainMenuPlaythrough, AnAlmostEmptyBalanceIsRefilled) {
    game.startAtMainMenu(2999);
    game.waitForText("topped you up");
    game.tap("back");
    expectSettledAt(3000);

    game.relaunch();
    game.waitFor("single_game");
    expectSettledAt(3000);
}

TEST_F(MainMenuPlaythrough, ABalanceThatIsNoNumberIsNeitherToppedUpNorSentBack) {
    game.startAtMainMenu(20'000);
    // The 10 is the length of "balance": with its quotes and colon. The digits after it are
    // replaced, so "balance":20000 becomes "balance":"oops", which is still valid JSON but no
    // number.
    const auto misread = [](std::string& body) {
        const std::size_t start = body.find(R"("balance":)") + 10;
        body.replace(start, body.find_first_not_of("0123456789", start) - start, R"("oops")");
    };
    game.services().befall("users/" + std::to_string(game.userId()), {.garble = misread, .times = 1});
    // The count at the end must cover only what the game sends after the relaunch.
    game.services().forgetRequests();
    game.relaunch();
    game.waitFor("single_game");
    expectSettledAt(20'000);
    EXPECT_EQ(game.services().count("/users"), 0U);
}

TEST_F(MainMenuPlaythrough, LanguageAndRankingAreKeptAfterARestart) {
    game.startAtMainMenu();
    game.tap("rules");
    game.tap("a2345_lesser");
    game.tap("back");
    game.tap("settings");
    game.tap("traditional_chinese_off.png");
    game.tap("back");
    game.waitFor("c_single_game_button_off.png");

    game.relaunch();
    game.tap("c_single_game_button_off.png");
    game.tap("c_table_0_button_off.png");
    const auto& tables = ChinesePokerManager::getInstance();
    // The scheme is read only once a table has been entered, since it is the table's own setting
    // that must follow the ranking chosen before the restart.
    ASSERT_TRUE(game.runUntil([&] { return !tables.enteredGameIDs.empty(); }));
    EXPECT_FALSE(tables.game.tableScheme.a2345Greater);
}

TEST_F(MainMenuPlaythrough, AResetAccountIsGoneAndTheGameStartsAsNew) {
    game.startAtMainMenu(50'000);
    // A copy, because the session's player is another one after the reset and the old name and
    // log-in are still needed.
    const Player before = session().player;
    for (const int board : {ScoreManager::kGameScoreBoard, ScoreManager::kBalanceBoard})
        ScoreManager::getInstance().publishScore(board, 0, Score(before.name, 700, 0, 4),
                                                 before.getSignature(), true);
    // Without two scores to begin with, the zero at the end would prove nothing.
    ASSERT_EQ(countScores(), 2U);

    PaymentManager::getInstance().onTextReceived(support::askForAccountReset(game));
    game.waitForText("Your scores are deleted");
    game.tap("back");

    game.waitFor("language_title.png");
    game.tap("next");
    game.waitForText("year of birth");
    game.tap("next");
    game.tap("guest_log_in");
    game.waitForText("Welcome to Sanvoria");
    game.tap("no");
    EXPECT_TRUE(game.sees("cursor.png"));
    EXPECT_NE(game.userId(), before.player_id);
    EXPECT_EQ(countScores(), 0U);
    // The old e-mail and password must be refused, which shows that the account is gone from the
    // service and not just from the device.
    EXPECT_EQ(game.services().post("log-in", support::logInBody(before.email, before.password).text()).status,
              401);
    expectSettledAt(3000);
}

}  // namespace
}  // namespace sanvoria
