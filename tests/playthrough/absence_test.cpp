// The table plays on while the game is in the background, and the screen must find its way back into it.

#include <gtest/gtest.h>

#include "game/core/translation.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/progress_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "rules/house_rules.h"
#include "support/online_game.h"
#include "support/table_player.h"

namespace sanvoria {
namespace {

using service::Phase;
using State = ChinesePokerGame::State;

/// The user sits in the third seat, so he bets in the first two deals.
class Absence : public testing::Test {
protected:
    // Each test starts with the user in seat 2, counted from 0, and the chip menu open. The
    // onlooker can watch only after goToTable, which makes the table's id known.
    Absence() {
        game.frameSeconds = 0.1;
        game.startAtMainMenu();
        player.goToTable();
        onlooker.watch(player.table().id);
        player.sit(2);
        game.waitFor<ChipMenuSprite>();
    }

    /// The game is in the background until that phase of that deal, and for some seconds more.
    void stayAwayUntil(Phase phase, int deal, double seconds = 0) {
        // While the loop is stopped the phase is read from the onlooker, not from the game's own
        // table. The deal is compared too, so that the same phase of another deal does not end the
        // wait.
        game.director().stopLoop();
        ASSERT_TRUE(game.runUntil(
            [&] { return onlooker.phase() == phase && onlooker.table()["game_index"].asInt() == deal; },
            300));
        game.run(seconds);
        game.director().startLoop();
    }

    float secondsLeft() { return game.waitFor<ProgressSprite>().secondsLeft(); }

    // The player and the onlooker are built from the game, so it must be declared before them.
    support::OnlineGame game;
    support::TablePlayer player{game};
    support::RemotePlayer onlooker{game.services()};
};

TEST_F(Absence, TheCountdownsShowTheTimeThatIsReallyLeft) {
    // The phase began a little before the onlooker saw it.
    stayAwayUntil(Phase::WAIT_BET, 0, 15);
    game.step();
    // With 15 seconds spent away, a countdown that had merely stood still would be far outside the
    // tolerance of 2.
    EXPECT_NEAR(secondsLeft(), poker::kBetting.seconds - 15 - 1, 2);

    player.bet();
    game.waitFor<SetUpCardSprite>();
    stayAwayUntil(Phase::SET_UP_CARD, 0, 40);
    game.step();
    EXPECT_NEAR(secondsLeft(), poker::kArranging.seconds - 40, 2);
}

TEST_F(Absence, ABetOnTheTableIsConfirmedWhenTheCountdownRunsOut) {
    // A short absence leaves less time than the service's grace; a long one leaves none.
    for (const double away : {4.0, 15.0}) {
        SCOPED_TRACE(away);
        game.tap("chip_100");
        // Betting is already on in this deal, so the absence lasts about as long as the seconds
        // given.
        stayAwayUntil(Phase::WAIT_BET, player.table().game_index, away);
        player.waitFor(State::SET_UP_CARD);
        EXPECT_EQ(player.seat().bet, 100);
        game.tap("next");
        player.waitFor(State::WAIT_BET);
        game.waitFor<ChipMenuSprite>();
    }
    // One for each of the two deals, so neither absence loses the bet or sends it twice.
    EXPECT_EQ(game.services().count("confirm-bet"), 2U);
}

// The 100 tapped before leaving must give way to the 50 that the service has placed, without a
// request or an error message.
TEST_F(Absence, ABetLeftOnTheTableIsNotSentOnceTheServiceHasPlacedOne) {
    game.tap("chip_100");
    stayAwayUntil(Phase::CLOSE_BANKER, 0, 1);
    game.run(5);
    EXPECT_EQ(game.services().count("confirm-bet"), 0U);
    EXPECT_FALSE(game.seesText(translated("Network problem message")));
    EXPECT_EQ(player.seat().bet, 50);
}

// The count of exactly one rules out both a skipped settlement and a repeated one.
TEST_F(Absence, ADealWhoseMomentToSettleHasPassedIsSettledAtOnce) {
    player.bet();
    game.tap("next");
    stayAwayUntil(Phase::CLOSE_BANKER, 0, 20);
    game.run(1);
    EXPECT_EQ(game.services().count("settle-amount"), 1U);
    EXPECT_FALSE(game.sees("cardBackground.png")) << "every hand is open by now, the banker's too";
}

// The user never presses a button to hand in his cards; the single request comes from the game
// itself.
TEST_F(Absence, TheCardsStillGoInBeforeTheServiceStopsWaiting) {
    player.bet();
    game.waitFor<SetUpCardSprite>();
    stayAwayUntil(Phase::SET_UP_CARD, 0, 8);
    player.waitFor(State::OPEN_BANKER);
    EXPECT_EQ(game.services().count("set-up-cards"), 1U);
    EXPECT_FALSE(game.find<PopupSprite>());
}

TEST_F(Absence, TheChipMenuDoesNotOutliveTheBetting) {
    stayAwayUntil(Phase::CLOSE_BANKER, 0);
    player.waitFor(State::CLOSE_BANKER);
    EXPECT_FALSE(game.find<ChipMenuSprite>());
}

TEST_F(Absence, CardsAreNotHandedInAfterTheScoring) {
    player.bet();
    game.waitFor<SetUpCardSprite>();
    game.run(1);
    stayAwayUntil(Phase::CLOSE_BANKER, 0);
    player.waitFor(State::CLOSE_BANKER);
    // A copy, so that the comparison a second later shows whether the cards on the seat were
    // changed after the scoring.
    const poker::CardList scored = player.seat().cards;
    game.run(1);
    EXPECT_FALSE(game.find<Popup>());
    EXPECT_EQ(player.seat().cards, scored);
    EXPECT_EQ(game.services().count("set-up-cards"), 0U);
}

TEST_F(Absence, TheNextBettingBeginsWithNothingOfTheLastDeal) {
    player.bet(3);
    game.waitFor<SetUpCardSprite>();
    stayAwayUntil(Phase::WAIT_BET, 1);
    player.waitFor(State::WAIT_BET);
    EXPECT_FALSE(game.find<SetUpCardSprite>());
    EXPECT_TRUE(game.find<ChipMenuSprite>());
    EXPECT_EQ(player.seat().bet, 0);
    // The countdown must be that of the new betting, nearly full, and not what was left of an
    // earlier phase.
    EXPECT_NEAR(secondsLeft(), poker::kBetting.seconds, 1);
}

TEST_F(Absence, TheSamePhaseOfTheNextDealBringsItsOwnCards) {
    player.bet();
    game.waitFor<SetUpCardSprite>();
    stayAwayUntil(Phase::SET_UP_CARD, 1);
    game.run(1);
    // Deals are counted from 0 in game_index but from 1 on the screen, so deal 1 reads 2/12.
    EXPECT_TRUE(game.seesText("2/12"));
    EXPECT_EQ(game.waitFor<SetUpCardSprite>().cards, player.seat().cards);
}

TEST_F(Absence, AnAnswerThatHasWaitedIsNotTakenForNews) {
    player.bet();
    // The request must be under way before the game stops, so that its answer belongs to deal 0
    // while the table has moved on to deal 1.
    game.require([&] { return player.client().requestInFlight; }, "the long-poll");
    stayAwayUntil(Phase::WAIT_BET, 1);
    game.run(3);
    EXPECT_TRUE(game.find<ChipMenuSprite>());
    EXPECT_FALSE(game.find<SetUpCardSprite>());
}

// He places no bet before the absence and has to sit down again after it. The last run stops 5
// seconds short of a full countdown: the new timer is not yet due, so a confirmed bet could only
// come from the old one.
TEST_F(Absence, WhoHasLostHisSeatSitsDownToAFullCountdown) {
    game.run(20);
    stayAwayUntil(Phase::WAIT_PLAYER, 0);
    player.sit(2);
    game.tap("chip_100");
    EXPECT_NEAR(secondsLeft(), poker::kBetting.seconds, 1);
    game.run(poker::kBetting.seconds - 5);
    EXPECT_EQ(game.services().count("confirm-bet"), 0U) << "by the timer of the deal that he left";
}

}  // namespace
}  // namespace sanvoria
