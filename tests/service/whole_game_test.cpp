/*
 * Plays whole games through the game's own client against the services, with robots and remote
 * players in the other seats. playUntil() repeats one round: the client runs, takeTurn() answers
 * for the user, and frame() moves the clock and delivers what is pending. Meanwhile noteResult()
 * listens for game updates and gathers the deals and winnings shown, which the tests compare with
 * the balances.
 */
#include <numeric>

#include "engine/events/event_bus.h"
#include "engine/events/main_thread.h"
#include "game/core/session.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/web/web_player_manager.h"
#include "rules/poker_master.h"
#include "service/fixture.h"

namespace service {
namespace {

using sanvoria::ChinesePokerManager;
using State = ChinesePokerManager::State;
using ClientSeat = ChinesePokerManager::Seat;

/// The game's own clients against the services, with a user who acts as soon as he is asked to.
class WholeGame : public ServiceTest {
protected:
    // Each call is followed by a frame so that its answer is in before the next one starts. The
    // balance ends at 3000 + 97,000 = 100,000, the sum from which the tests reckon.
    WholeGame() {
        auto& accounts = sanvoria::WebPlayerManager::getInstance();
        me.password = "password";
        me.balance = 3000;
        accounts.signUp(&me);
        frame();
        accounts.logIn(me.email, me.password);
        frame();
        accounts.addChips(97'000);
        frame();
    }

    void enterTable() {
        client.getGameID(0, 0, {});
        // requestedGameID is read only after this frame, which delivers the answer to getGameID().
        frame();
        client.enter(client.requestedGameID);
        frame();
    }

    void sit(int position) {
        client.sit(position, &me);
        client.sitOnline(position, &me);
    }

    void frame() {
        // Time moves before the pending tasks run, so whatever falls due in this quarter of a
        // second is handled in the same frame.
        pass(0.25);
        engine::MainThread::getInstance().runPending();
    }

    void playUntil(const std::function<bool()>& condition) {
        // The limit is in the clock's seconds: 1800 at 0.25 a frame allows about 7200 rounds. A
        // condition that already holds returns at once, without a frame.
        const double deadline = base::now() + 1800;
        while (!condition() && base::now() < deadline) {
            client.run();
            takeTurn();
            frame();
        }
        ASSERT_TRUE(condition()) << "stuck in " << client.game.stateName();
    }

    void playUntilShown(std::size_t deals) {
        playUntil([&] { return shownDeals.size() >= deals; });
    }

    void takeTurn() {
        // There is no session while the user only watches, and then there is nothing to answer.
        const ClientSeat* seat = client.playerSession();
        if (!seat) return;
        if (client.game.state == State::WAIT_BET && seat->state == ClientSeat::State::NO_ACTION) {
            // The banker confirms a bet of 0 rather than staying silent. In seat 1 the user is
            // banker in deals 1, 5 and 9, and those confirmations are among the 12 that
            // AloneWithRobots counts.
            const Chips bet = seat == client.game.banker() ? 0 : 100;
            client.confirmBet(me.player_id, bet);
            client.confirmBetOnline(me.player_id, bet);
        } else if (client.game.state == State::SET_UP_CARD &&
                   seat->state != ClientSeat::State::CARDS_SET_UP) {
            // A copy is arranged, and the same arrangement goes to both calls, so that the client
            // and the services hold the same hand.
            poker::CardList cards = seat->cards;
            poker::PokerMaster(client.game.tableScheme.ranking()).makeCards(cards);
            client.setUpCards(me.player_id, poker::NaturalType::NO_NATURAL, cards);
            client.setUpCardsOnline(me.player_id, poker::NaturalType::NO_NATURAL, cards);
        }
    }

    void noteResult() {
        if (client.game.state != State::SHOW_RESULT) return;
        // Every update in this state adds an entry, so a result that is shown twice appears twice
        // here and breaks the comparisons with the expected deals.
        shownDeals.push_back(client.game.game_index);
        // The bank moves one seat on with each deal: in deal 5 it is at position 1.
        EXPECT_EQ(client.game.banker_position, client.game.game_index % 4);
        Chips sum = 0;
        for (const ClientSeat& seat : client.game.chinese_poker_player_sessions) {
            EXPECT_TRUE(poker::isThirteenCards(seat.cards));
            // Robots share one user id, so their winnings run together in one entry.
            shownWins[seat.user_id] += seat.amount_won;
            if (seat.user_id == me.player_id && seat.amount_won != 0) ++myDealsWithChipsMoved;
            sum += seat.amount_won;
        }
        // Chips only change hands at the table, so what some win the others lose.
        EXPECT_EQ(sum, 0);
    }

    static std::vector<int> twelveDeals() {
        std::vector<int> deals(kDealsPerGame);
        std::iota(deals.begin(), deals.end(), 0);
        return deals;
    }

    sanvoria::Player& me = sanvoria::Session::getInstance().player;
    ChinesePokerManager& client = ChinesePokerManager::getInstance();
    std::vector<int> shownDeals;
    std::map<UserId, Chips> shownWins;
    int myDealsWithChipsMoved = 0;
    // Declared last so that it is destroyed first: the callback writes to the members above and
    // must not outlive them.
    engine::Subscription updates = engine::EventBus::getInstance().listen(
        ChinesePokerManager::ON_GAME_UPDATED, [this](const engine::Event&) { noteResult(); });
};

TEST_F(WholeGame, AloneWithRobots) {
    enterTable();
    sit(1);
    playUntil([&] { return client.game.state == State::WAIT_OTHER_PLAYERS; });

    EXPECT_EQ(shownDeals, twelveDeals());
    const Chips total = shownWins[me.player_id];
    EXPECT_GT(myDealsWithChipsMoved, 0) << "the wins and losses may well cancel out, but not all be nothing";
    EXPECT_EQ(client.playerSession()->totalWin(), total);
    // The client's total, its balance and the services' balance are reached separately and have to
    // agree to the chip.
    EXPECT_EQ(me.balance, 100'000 + total);
    EXPECT_EQ(services.balanceOf(me.player_id), me.balance);
    EXPECT_EQ(services.count("confirm-bet"), 12u);
    EXPECT_LT(services.count(), 120u) << "a poll is spinning";

    // The next game starts at the same table: the deals count from 0 again and the total is
    // cleared, but the user keeps his seat.
    playUntil([&] { return client.game.state == State::WAIT_BET; });
    EXPECT_EQ(client.game.game_index, 0);
    EXPECT_EQ(client.getPlayerPosition(), 1);
    EXPECT_EQ(client.playerSession()->totalWin(), 0);
}

TEST_F(WholeGame, WhileOthersJoinLeaveAndFallSilent) {
    RemotePlayer steady(services, "Steady", 50'000), leaver(services, "Leaver"), sleeper(services, "Sleeper");
    enterTable();
    const TableId table = client.game.id;
    sit(0);
    for (RemotePlayer* player : {&steady, &leaver, &sleeper}) player->playAlong();

    playUntilShown(1);
    ASSERT_EQ(steady.sit(table, 1), 200);
    ASSERT_EQ(leaver.sit(table, 2), 200);
    playUntilShown(3);
    ASSERT_EQ(sleeper.sit(table, 3), 200);
    // Waits for the leaver's own phase, so that he quits in the middle of a deal, after betting.
    // That deal must still be settled for him, as his balance below shows.
    playUntil([&] { return leaver.phase() == Phase::SET_UP_CARD; });
    leaver.quit();
    playUntilShown(6);
    sleeper.fallSilent();
    playUntil([&] { return client.game.state == State::WAIT_OTHER_PLAYERS; });

    EXPECT_EQ(shownDeals, twelveDeals());
    // The seats come in order of position. Robots have replaced both the leaver at 2 and the
    // sleeper at 3, while the other two kept their places.
    EXPECT_THAT(numbersOf(steady.table()["chinese_poker_player_sessions"], "user_id"),
                ElementsAre(me.player_id, steady.id(), kRobotId, kRobotId));
    EXPECT_EQ(me.balance, 100'000 + shownWins.at(me.player_id));
    EXPECT_EQ(steady.balance(), 50'000 + shownWins.at(steady.id()));
    EXPECT_EQ(leaver.balance(), 3000 + shownWins.at(leaver.id()));
    EXPECT_EQ(sleeper.balance(), 3000 + shownWins.at(sleeper.id()));
}

TEST_F(WholeGame, AWatcherSeesEachDealOnceAndTakesOverFromARobot) {
    RemotePlayer host(services);
    host.sit(host.findTable(), 0);
    host.playAlong();
    enterTable();
    playUntilShown(1);
    // The next deal is under way by now, so the user who sits down has to wait it out.
    playUntil([&] { return client.game.state == State::WAIT_BET; });

    sit(3);
    EXPECT_TRUE(client.userIsWaiting());
    playUntilShown(3);
    EXPECT_THAT(shownDeals, ElementsAre(0, 1, 2));
    // at() throws for an unknown id, so this also requires that the user had a seat in one of the
    // results shown.
    EXPECT_EQ(services.balanceOf(me.player_id), 100'000 + shownWins.at(me.player_id));
}

TEST_F(WholeGame, LostAnswersAndALateSettlementPayNothingTwice) {
    // The request takes effect but its answer is lost, so a repeated settlement must not move the
    // chips again.
    const support::Mishap lostAnswer{.answer = support::noReply(), .reachesServices = true, .times = 2};
    services.befall("games/get", lostAnswer);
    services.befall("settle-amount", lostAnswer);
    services.befall("settle-amount", {.delay = 90, .times = 1});
    enterTable();
    sit(1);
    playUntilShown(3);
    EXPECT_THAT(shownDeals, ElementsAre(0, 1, 2));
    EXPECT_EQ(services.balanceOf(me.player_id), 100'000 + shownWins.at(me.player_id));
}

TEST_F(WholeGame, TheClientPlaysOnAcrossAKillAndAStop) {
    using Ending = support::LocalServices::Ending;
    enterTable();
    sit(1);
    const TableId table = client.game.id;
    // Restarts the services at a given point of a deal. One frame later the client must still be
    // at the same table, in the same deal and in its seat.
    const auto restartIn = [&](int deal, State state, Ending ending) {
        playUntil([&] { return client.game.game_index == deal && client.game.state == state; });
        services.restart(ending);
        frame();
        EXPECT_EQ(client.game.id, table);
        EXPECT_EQ(client.game.game_index, deal);
        EXPECT_TRUE(client.userIsOnTable());
    };
    restartIn(6, State::WAIT_BET, Ending::Kill);
    restartIn(8, State::SET_UP_CARD, Ending::Stop);
    playUntilShown(kDealsPerGame);

    // No deal is lost or shown again, although one restart came during the bets of deal 6 and the
    // other during the card setting of deal 8.
    EXPECT_THAT(shownDeals, testing::ElementsAreArray(twelveDeals()));
    EXPECT_EQ(services.balanceOf(me.player_id), 100'000 + shownWins.at(me.player_id));
}

}  // namespace
}  // namespace service
