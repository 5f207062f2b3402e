/*
 * Covers the world leaderboards, that of friends and the choice of a city. Answers come from a
 * scripted peer, and the checks read the visible labels, the scroll offset and the reported
 * buttons. Several tests look at what stays on view while an answer is missing or after it has
 * failed.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/popups/leaderboard_popup.h"
#include "game/popups/select_leaderboard_popup.h"
#include "game/popups/world_leaderboard_popup.h"
#include "support/acquaintances.h"

namespace sanvoria {
namespace {

class Leaderboards : public testing::Test {
protected:
    Leaderboards() { game.passGate(); }

    /// Twenty entries today, "Name0." to "Name19.", and one this week.
    void answerWithUserAt(int ownRow) {
        base::JsonArray today;
        for (int row = 0; row < 20; ++row) {
            today.add(base::JsonObject()
                          .add("name", base::format("Name%d.", row))
                          .add("score", 2000 - row)
                          .add("player_signature",
                               row == ownRow ? Session::getInstance().player.getSignature() : "other"));
        }
        // The 7-day list has one entry and the 30-day list none, so changing the period leads from
        // twenty rows to fewer.
        game.peer().answer("leaderboard",
                           R"({"last_7_days": [{"name": "Weekly"}], "last_30_days": [], "last_24_hours": )" +
                               today.text() + "}");
        game.step();
    }

    support::GameDriver game;
};

TEST_F(Leaderboards, ACityOpensOnTheUsersRowButNeverPastAnEnd) {
    game.popUp<WorldLeaderboardPopup>(ScoreManager::kGameScoreBoard, 3);
    // Rows are 110 high, and the user's is placed below three others: row 10 gives (10 - 3) * 110
    // = 770. Row 2 would give -110 and is held at 0. Row 19 would give 1760 and is held at the
    // end, 2200 - 600 = 1600. Without an own row the list starts at the top.
    for (const auto& [ownRow, offset] : {std::pair{10, 770}, {2, 0}, {19, 20 * 110 - 600}, {-1, 0}}) {
        answerWithUserAt(ownRow);
        EXPECT_EQ(game.find<engine::TableView>()->contentOffset(), offset) << ownRow;
        // Pressing the period already chosen asks again, which gives the next round a request to
        // answer.
        game.tap("last_24_hours_button_on.png");
    }
    EXPECT_TRUE(game.seesText("+$2,000"));
}

TEST_F(Leaderboards, RowsBeyondAShorterPeriodAreBlankUntilItsAnswer) {
    const auto& popup = game.popUp<WorldLeaderboardPopup>(ScoreManager::kBalanceBoard, 0);
    answerWithUserAt(0);
    // Balances are shown without a plus sign, unlike the gains on the other board.
    EXPECT_FALSE(game.seesText("+$"));
    game.tap("last_7_days");
    const engine::Point list = game.centreOf(*game.find<engine::TableView>());
    // The drag scrolls far enough for row 7 to be drawn again. The weekly list has one entry, so
    // that row must be blank and not keep today's name.
    game.drag(list - engine::Point{0, 250}, list + engine::Point{0, 250});
    EXPECT_FALSE(game.seesText("Name7."));

    game.peer().fail("leaderboard");
    game.step();
    EXPECT_FALSE(popup.isSpinning());
    // The weekly row came with the first answer and survives the failure of the second.
    EXPECT_TRUE(game.seesText("Weekly"));
}

TEST_F(Leaderboards, AFailedCityNeverShowsAnotherCitysRows) {
    game.popUp<WorldLeaderboardPopup>(ScoreManager::kBalanceBoard, 0);
    answerWithUserAt(0);
    game.popUp<WorldLeaderboardPopup>(ScoreManager::kBalanceBoard, 1);
    game.peer().fail("leaderboard");
    game.step();
    // Both cities use the same board, so rows kept without regard to the city would show up here.
    EXPECT_FALSE(game.seesText("Name0."));
}

TEST_F(Leaderboards, FriendsOfAnyNameStayAfterThreeFailures) {
    // The shared prefix lets one search find all rows, whatever the awkward name after it.
    for (const std::string& name : support::kAwkwardTexts)
        PlayerManager::getInstance().friendsLeaderboard.emplace_back().name = "Mr " + name;
    game.peer().alwaysFail();
    EXPECT_FALSE(game.popUp<LeaderboardPopup>().isSpinning());
    EXPECT_EQ(game.peer().count(), 3U);
    EXPECT_EQ(game.labels("Mr ").size(), support::kAwkwardTexts.size());
    EXPECT_TRUE(support::showsInsideItsBox(game, "Mr "));
}

TEST_F(Leaderboards, TheChoiceReportsCitiesFromBothPagesAndBackFromTheFirst) {
    game.popUp<SelectLeaderboardPopup>();
    for (const char* button : {"more", "trophy_13.png", "back", "trophy_0.png", "back"}) game.tap(button);
    // Five presses give three reports. The trophies report their number plus 15, so 13 gives 28
    // and 0 gives 15. "more" and the first "back" only change the page, and the last "back",
    // pressed on the first page, reports 38.
    EXPECT_THAT(game.reportedButtons, testing::ElementsAre(28, 15, 38));
}

}  // namespace
}  // namespace sanvoria
