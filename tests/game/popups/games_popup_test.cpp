/*
 * Covers the list of running tables in a city and the info popup opened from one of its rows. The
 * scripted peer holds each request until the test answers or fails it, so a test decides what
 * happens while an answer is outstanding. Several tests close or replace a popup first and answer
 * later, to show that a late answer changes nothing.
 */
#include "game/popups/games_popup.h"

#include <gtest/gtest.h>

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/frontend/select_table_scene.h"
#include "game/popups/game_info_popup.h"
#include "game/popups/game_sprite.h"
#include "rules/table_scheme.h"
#include "support/game_driver.h"
#include "support/seated_table.h"

namespace sanvoria {
namespace {

// Two rows are needed to show that a press takes the id of its own row. A short id is padded on
// screen, so 7 is found as "0007".
constexpr const char* kTwoTables =
    R"([{"id": 7, "game_index": 1, "users": []}, {"id": 1234567, "game_index": 2, "users": []}])";

class RunningGames : public testing::Test {
protected:
    RunningGames() { game.passGate(); }

    GamesPopup& open(int scheme) {
        auto& popup = game.popUp<GamesPopup>();
        popup.setTableSchemeID(scheme);
        return popup;
    }

    // Leaves the "get-game" request unanswered, so each test can choose its outcome.
    GameInfoPopup& openInfo() {
        open(0);
        peer.answer("index", kTwoTables);
        game.tapText("0007");
        return game.waitFor<GameInfoPopup>();
    }

    /// Table 7, on which the last seat is empty.
    static std::string tableWith(bool robots) {
        // Takes the table out of the ChinesePokerManager and leaves an empty one behind. A table
        // found there later can then only have come from the popup.
        ChinesePokerGame table = std::exchange(support::seatFourPlayers({-500, 2000, 300}), {});
        table.id = 7;
        table.updated_at = 1000;
        for (auto& seat : table.chinese_poker_player_sessions) seat.is_robot = robots;
        *table.seatAt(3) = {};
        return support::tableDocument(table);
    }

    support::GameDriver game;
    support::ScriptedPeer& peer = game.peer();
};

TEST_F(RunningGames, EnterHandsTheRowsTableToTheOwner) {
    const GamesPopup& popup = open(poker::TableScheme::kCount - 1);
    EXPECT_TRUE(game.sees(poker::kCities.back().titlePicture));
    peer.answer("index", kTwoTables);
    EXPECT_TRUE(game.seesText("0007"));
    game.tap(*game.pictures("enter").at(1));
    EXPECT_EQ(game.reportedButtons, std::vector{GamesPopup::kEnter});
    EXPECT_EQ(popup.gameID, 1234567);
    // The press on the button must not count as a press on the row as well, which would open the
    // info.
    EXPECT_FALSE(game.find<GameInfoPopup>());

    // These ids lie outside the known schemes. The popup falls back to a general title and shows
    // no rows.
    for (const int unknown : {-2, -1, poker::TableScheme::kCount}) {
        open(unknown);
        EXPECT_TRUE(game.sees("macau_title.png")) << unknown;
        EXPECT_FALSE(game.find<GameSprite>());
    }
}

TEST_F(RunningGames, ALateListOfAnotherCityIsNotShownAndThreeFailuresLeaveNoRows) {
    // Both openings send an "index" request. The first answer below belongs to scheme 26, whose
    // popup has been replaced, so the popup for 0 goes on waiting through three failures of its
    // own.
    open(26);
    const GamesPopup& popup = open(0);
    peer.answer("index", kTwoTables);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(popup.isSpinning());
        peer.fail("index");
    }
    EXPECT_FALSE(popup.isSpinning());
    EXPECT_FALSE(game.find<GameSprite>());
    // No request is left open, so a fourth try was not made.
    EXPECT_EQ(peer.heldCount(), 0);
}

TEST_F(RunningGames, TheInfoRanksTheSeatsButHidesWhatRobotsWonFromEachOther) {
    for (const bool robots : {false, true}) {
        const std::string table = tableWith(robots);
        openInfo();
        peer.answer("get-game", table);
        EXPECT_TRUE(game.seesText("Robot"));
        EXPECT_TRUE(game.sees("avatar100.png"));
        // With human players the win of 2,000 is shown, and only the empty seat, listed as a
        // robot, stands at +$0. With robots all four seats show +$0.
        EXPECT_EQ(game.seesText("+$2,000"), !robots);
        EXPECT_EQ(game.labels("+$0").size(), robots ? 4 : 1);

        game.tap("back");
        game.run(0.6);
        EXPECT_NE(ChinesePokerManager::getInstance().game.id, 7);
        EXPECT_TRUE(game.reportedButtons.empty());
    }
}

TEST_F(RunningGames, TheInfoGivesUpAfterThreeFailuresOrWhenItIsClosed) {
    const GameInfoPopup& info = openInfo();
    for (int attempt = 0; attempt < 3; ++attempt) peer.fail("get-game");
    EXPECT_FALSE(info.isSpinning());

    openInfo();
    game.tap("back");
    // The run lets the popup finish closing before its request fails; a closed popup must not try
    // again.
    game.run(0.6);
    peer.fail("get-game");
    EXPECT_EQ(peer.heldCount(), 0);
}

TEST_F(RunningGames, TheInfoOfATableThatHasClosedSaysSoAndGoesBackToTheTableChoice) {
    openInfo();
    peer.answer("get-game", R"({"error": "no such table"})", 404);
    game.waitForText(translated("Table closed message"));
    // A 404 is final, so unlike other failures it is not tried three times.
    EXPECT_EQ(peer.count("get-game"), 1U);
    game.tap("back");
    game.waitFor<SelectTableScene>();
    // Leaving the message goes to the table choice and takes the list of tables with it.
    EXPECT_FALSE(game.find<GamesPopup>());
}

TEST_F(RunningGames, AnInfoThatArrivesAfterItsPopupHasClosedLeavesNoTableBehind) {
    openInfo();
    game.tap("back");
    game.run(0.6);
    peer.answer("get-game", tableWith(false));
    EXPECT_EQ(ChinesePokerManager::getInstance().game.id, 0);

    // Nor does the next synchronising screen leave a table that the user never entered.
    Routes::getInstance().toSync(SyncInfo::leaveTable());
    game.run(1);
    // A table left behind in the manager would have caused a "quit" here.
    EXPECT_EQ(peer.count("quit"), 0U);
}

}  // namespace
}  // namespace sanvoria
