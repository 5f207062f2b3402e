/*
 * Checks that the table's ranking is sorted by total win and keeps the figures it had on opening.
 */
#include "game/popups/game_leaderboard_popup.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/seated_table.h"

namespace sanvoria {
namespace {

TEST(TableRanking, ListsTheSeatsByTotalWinAsTheyWereWhenItOpened) {
    support::GameDriver game;
    game.passGate();
    support::seatFourPlayers({0, -2500, 2000, 500});
    game.popUp<GameLeaderboardPopup>();
    // Seats the players anew behind the open popup, whose rows must not follow.
    support::seatFourPlayers();
    game.step();

    std::string shown;
    for (const auto* label : game.all<engine::Label>())
        shown += label->text().empty() ? "|" : label->text() + " ";
    // An empty label closes each row and is written as "|".
    EXPECT_EQ(shown, "1 Cleo +$2,000 |2 Dan +$500 |3 Ann +$0 |4 Ben -$2,500 |");

    game.tap("back");
    EXPECT_EQ(game.reportedButtons.size(), 1);
}

}  // namespace
}  // namespace sanvoria
