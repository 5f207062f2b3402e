/*
 * Plays the table in the client's local mode, where robots take the seats and the deal goes on
 * without the service. The fixture switches the mode on and fills the store of players before each
 * test. The tests then write the state and the seats straight into the game, and either run a
 * frame or call a single step of the robots' play. Random choices are checked by the set of values
 * they may give, not by one fixed outcome.
 */
#include <set>

#include "base/chips.h"
#include "game/core/player_manager.h"
#include "game/table_client/table_client_fixture.h"

namespace sanvoria {
namespace {

class LocalRobots : public TableClientTest {
protected:
    // The member store is declared further down, yet it is initialised before this body runs, so
    // it can be used here.
    LocalRobots() {
        client.localMode = ChinesePokerManager::kLocalWithRobots;
        store.setUpDefaultPlayers();
    }

    static std::vector<int> idsOf(const std::vector<Player>& players) {
        std::vector<int> ids;
        for (const Player& player : players) ids.push_back(player.player_id);
        return ids;
    }

    PlayerManager& store = PlayerManager::getInstance();
};

TEST_F(LocalRobots, EachSchemeHasItsOwn) {
    // Schemes 3 and -1 have no robots, and the draw must then come back empty.
    const std::pair<int, std::vector<int>> schemes[] = {
        {0, {1, 2, 6, 14}}, {1, {4, 3, 9, 7, 11}}, {3, {}}, {-1, {}}};
    for (const auto& [scheme, ids] : schemes) {
        game.tableScheme = poker::TableScheme(scheme);
        game.state = State::START;
        client.run();
        const std::vector<int> drawn = idsOf(client.randomPlayersFromPendingPlayers());
        // The draw leaves the pending players as they were. The subset matcher pairs each drawn id
        // with a different one of the list, so a robot drawn twice would fail.
        EXPECT_EQ(idsOf(client.pendingPlayers), ids);
        EXPECT_EQ(drawn.size(), ids.empty() ? 0u : 3u);
        EXPECT_THAT(drawn, testing::IsSubsetOf(ids));
    }
}

TEST_F(LocalRobots, AGameIsDealtBetAndLeftWithoutTheService) {
    for (int position = 0; position < 4; ++position) seat(position) = takenSeat(position ? position : kUser);
    client.prepareBet();
    // These odd figures are set after prepareBet and before the frame that deals. A balance of 20
    // still ends in a bet of 50, and a bet of INT64_MAX is cut to the most chips allowed.
    seat(0).balance = 20;
    seat(1).bet = INT64_MAX;
    game.state = State::SHUFFLE;
    runAfter(1);

    EXPECT_EQ(game.state, State::WAIT_BET);
    EXPECT_EQ(std::set(game.deck.begin(), game.deck.end()).size(), 52u);
    // Cards go round the table one at a time: card 5 of the deck is the second card of seat 1, as
    // 5 % 4 is 1 and 5 / 4 is 1.
    for (int index = 0; index < 52; ++index) EXPECT_EQ(seat(index % 4).cards.at(index / 4), game.deck[index]);
    EXPECT_TRUE(client.allPlayerSessionsMatch(Seat::State::BET_CONFIRMED));
    EXPECT_EQ(seat(0).bet, 50);
    EXPECT_EQ(seat(1).bet, base::kMostChips);
    EXPECT_GE(seat(2).bet, 50);
    EXPECT_EQ(log.take(), PostedEvents(7, ON_GAME_UPDATED));

    // Seat 4 does not exist, and the next deal has to cope with such a banker.
    game.banker_position = 4;
    game.state = State::SHUFFLE;
    runAfter(1);
    log.take();

    client.updateMessages();
    // Quitting twice must not announce twice: a single event is expected for these three calls
    // together.
    client.quit();
    client.quit();
    EXPECT_EQ(game.state, State::GAME_OVER);
    EXPECT_EQ(log.take(), PostedEvents{ON_GAME_UPDATED});
    EXPECT_EQ(peer.count(), 0u);
}

TEST_F(LocalRobots, BetMultiplesOfTheirStepWithinTheLimits) {
    // Each row holds step, top, balance and the bets that may come out. With step 50 and balance
    // 120, anything above 120 becomes 120; with step 700, the multiples 1400 and 2100 become 1000.
    // A balance or a top below the step still gives one step, and a step of 0 gives 50.
    const std::tuple<int, int, int, std::set<std::int64_t>> rows[] = {
        {100, 350, 10000, {100, 200, 300}}, {50, 500, 120, {50, 100, 120}}, {50, 500, 20, {50}},
        {700, 2100, 10000, {700, 1000}},    {200, 100, 10000, {200}},       {0, 500, 10000, {50}},
    };
    seat(0).user_id = 77;
    for (const auto& [step, top, balance, expected] : rows) {
        // The stored robot shares id 77 with the seat, which ties the seat to this row's step and
        // top.
        store.players = {Player("Robot", "", 77, 0, 0, false, "", step, top)};
        seat(0).balance = balance;
        std::set<std::int64_t> bets;
        // The sets must match exactly, so there are enough draws for even a rare bet to turn up.
        for (int draw = 0; draw < 500; ++draw) bets.insert(client.computeBet(&seat(0)));
        EXPECT_EQ(bets, expected);
    }
}

TEST_F(LocalRobots, ANaturalIsDetectedOnlyInThirteenCards) {
    seat(0).cards = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    seat(1).cards = {0, 1, 2};
    // Seat 2 has no cards and is passed through as well, to cover an empty hand.
    for (int position = 0; position < 3; ++position) client.setNaturalIfNeeded(&seat(position));
    EXPECT_EQ(seat(0).detectedNatural, static_cast<poker::NaturalType>(7));
    EXPECT_EQ(seat(1).detectedNatural, poker::NaturalType::NO_NATURAL);
}

TEST_F(LocalRobots, TheTableStartsAnewWhenTheLastPersonHandsOver) {
    store.robot = Player("Robot", "", 77, 0, 2000);
    game.state = State::WAIT_BET;
    for (int position = 0; position < 4; ++position) {
        seat(position) = takenSeat(kUser + position);
        seat(position).waitingUserID = 9;
    }
    // With three of four handed over, seat 3 still holds a person and the betting goes on. The
    // robot in seat 0 has to be checked now, because the fourth handover clears the robots from
    // the table.
    for (int position = 0; position < 3; ++position) client.replaceByRobot(&seat(position));
    EXPECT_EQ(seat(0).user_id, 77);
    EXPECT_EQ(game.state, State::WAIT_BET);

    client.replaceByRobot(&seat(3));
    EXPECT_EQ(game.state, State::WAIT_PLAYER);
    EXPECT_EQ(client.playerSessionFromPlayerID(77), nullptr);
}

}  // namespace
}  // namespace sanvoria
