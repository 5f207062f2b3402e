/*
 * Checks the message that tells a player what was won and which top lists the result enters, by
 * setting scores and lists by hand and opening a popup for each pair.
 */
#include "game/popups/congratulations_popup.h"

#include <gtest/gtest.h>

#include "game/core/session.h"
#include "game/web/score_manager.h"
#include "support/game_driver.h"

namespace sanvoria {
namespace {

TEST(Congratulations, NamesOnlyTheListsThatAGainMakes) {
    support::GameDriver game;
    game.passGate();
    const auto messageFor = [&](std::int64_t score, std::int64_t balance) {
        Session::getInstance().sessionScore.score = score;
        Session::getInstance().balanceScore.score = balance;
        game.popUp<CongratulationsPopup>();
        return game.find<engine::Label>()->text();
    };
    auto& scores = ScoreManager::getInstance();
    const std::vector fullList(20, Score("Ben", 9000, 0, 0));
    // 1,500 finds no place in the lists full of 9,000s, but comes second in the last one, which
    // has a single entry.
    scores.gameScores = {fullList, fullList, {fullList.front()}};
    scores.balances = {{}, fullList, fullList};
    scores.lastRefreshTime = base::now();

    EXPECT_EQ(
        messageFor(1500, 4500),
        "You scored +$1,500\nNo. 2 in the last 30 days\n\nYour balance +$4,500\nNo. 1 in the last 24 hours");
    EXPECT_EQ(game.playedEffects(), std::vector<std::string>{"kids_congratulations.mp3"});
    // A loss or a zero is given no rank, even where a list has room.
    EXPECT_EQ(messageFor(-200, 0), "You scored -$200\n\nYour balance +$0");
}

}  // namespace
}  // namespace sanvoria
