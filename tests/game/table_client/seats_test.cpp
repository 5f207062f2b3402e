/*
 * Exercises what a person does at the table: sitting down, waiting for a robot's seat, betting,
 * getting up and being ranked. The client changes its own copy of the table at once, so the seats
 * can be read straight after a call. Where the service is asked too, its answer comes later and
 * may take the seat back. Limits, unknown positions and very large amounts are tried along with
 * the ordinary cases.
 */
#include "base/chips.h"
#include "game/table_client/table_client_fixture.h"
#include "rules/poker.h"

namespace sanvoria {
namespace {

using Seats = TableClientTest;

TEST_F(Seats, SittingBuysInWithinTheTablesLimits) {
    // The buy-in is kept between 1000 and 10000: 300 is raised to 1000 even though the user has
    // less, 4200 stays, and 50000 is cut. Getting up at the end frees the seat for the next round.
    for (const auto& [balance, buyIn] : {std::pair{300, 1000}, {4200, 4200}, {50000, 10000}}) {
        user.balance = balance;
        client.sit(2, &user);
        EXPECT_EQ(seat(2).name, "Ann");
        EXPECT_EQ(seat(2).balance, buyIn);
        EXPECT_EQ(seat(2).buy_in, buyIn);
        client.up(&user);
        EXPECT_FALSE(client.userIsOnTable());
    }
}

TEST_F(Seats, OnlyARobotsSeatCanBeWaitedFor) {
    seat(0) = takenSeat(7);
    seat(1) = takenSeat(8);
    seat(1).is_robot = true;
    // A person's seat and two positions off the table are all refused, yet each attempt posts its
    // event.
    for (const int position : {0, 5, -1}) client.sit(position, &user);
    EXPECT_FALSE(client.userIsWaiting());
    EXPECT_EQ(log.count(ON_PLAYER_SIT), 3u);

    client.sit(1, &user);
    EXPECT_TRUE(client.userIsWaiting());
    EXPECT_FALSE(client.userIsOnTable());
    EXPECT_EQ(seat(1).waitingUserName, "Ann");
}

TEST_F(Seats, OnlyARefusalEmptiesTheSeatAgain) {
    for (const auto& [status, result] :
         {std::pair{403, kNotEnoughChips}, {409, kSeatTaken}, {500, kFailed}, {200, kSucceeded}}) {
        client.sit(1, &user);
        log.take();
        // No seat has position 9, so a refusal for it posts its result but leaves the user on seat
        // 1, as the check at the start of the next round proves. Only the answer for seat 1 can
        // empty it.
        for (const int position : {9, 1}) {
            EXPECT_TRUE(client.userIsOnTable());
            client.sitOnline(position, &user);
            peer.answer("sit", "", status);
        }
        EXPECT_EQ(log.take(), PostedEvents(2, {ON_PLAYER_SIT_ONLINE, result}));
        // A 500 is a failure but no refusal, so the user stays seated. The 200 row therefore sits
        // him down on a seat that he already holds.
        EXPECT_EQ(client.userIsOnTable(), status == 500 || status == 200);
    }
}

TEST_F(Seats, AUserOnTwoSeatsActsOnTheLater) {
    seat(1) = seat(3) = takenSeat(kUser);
    client.addBet(kUser, 50);
    client.addBet(kUser, 50);
    EXPECT_EQ(seat(1).bet, 0);
    EXPECT_EQ(seat(3).bet, 100);
    // The position reported is the first of the two seats, unlike the seat that bets go to.
    EXPECT_EQ(client.getPlayerPosition(), 1);

    // A plain sum of 100 and INT64_MAX would overflow; the bet has to stop at the limit instead.
    client.addBet(kUser, INT64_MAX);
    EXPECT_EQ(seat(3).bet, base::kMostChips);
    client.resetBet(kUser);
    EXPECT_EQ(seat(3).bet, 0);
    EXPECT_EQ(log.count(ON_GAME_UPDATED), 4u);
}

TEST_F(Seats, ActionsOfSomebodyNotSeatedAnnounceOnlyTheCards) {
    client.adjustBalanceTo(kUser, 1);
    client.addBet(kUser, 1);
    client.resetBet(kUser);
    client.confirmBet(kUser, 1);
    client.setUpCards(kUser, poker::NaturalType::NO_NATURAL, {1});
    EXPECT_EQ(log.take(), PostedEvents{ON_GAME_UPDATED});
}

TEST_F(Seats, RankByTotalWinWhichBuyingInDoesNotChange) {
    EXPECT_FALSE(client.playerIsFirstPlace());
    // The two best wins are one chip apart and too large for 32 bits, and a float could not tell
    // them apart.
    const std::int64_t wins[] = {5'000'000'000, -50, 5'000'000'001, 0};
    for (int position = 0; position < 4; ++position) {
        EXPECT_FALSE(game.isFull());
        seat(position) = takenSeat(kUser + position);
        seat(position).balance += wins[position];
    }
    EXPECT_TRUE(game.isFull());
    // Only the balance of seat 0 grows to nine thousand million. Its total win stays at
    // 5'000'000'000, which keeps it second in the order below.
    client.adjustBalanceTo(kUser, 9'000'000'000);
    EXPECT_EQ(seat(0).balance, 9'000'000'000);

    std::vector<std::int64_t> sorted;
    for (const Seat& each : client.sortedPlayerSessions()) sorted.push_back(each.totalWin());
    EXPECT_THAT(sorted, testing::ElementsAre(wins[2], wins[0], 0, -50));
    EXPECT_FALSE(client.playerIsFirstPlace());
    // One more chip brings the user level with seat 2 at 5'000'000'001, and a tie counts as first
    // place.
    ++seat(0).balance;
    EXPECT_TRUE(client.playerIsFirstPlace());
}

TEST_F(Seats, ResetForgetsTheTableAndTakesTheUsersRanking) {
    // The ranking is a static value that lasts from one table to the next, so both settings are
    // tried in turn.
    for (const bool high : {true, false}) {
        Session::getInstance().settings.a2345_greater = high;
        client.sit(0, &user);
        // Leaves an unanswered request behind, which the reset has to forget while it keeps the id
        // of the table asked for.
        client.getGame(true, false);
        client.resetGame();
        EXPECT_EQ(poker::Poker::a2345Greater, high);
        EXPECT_FALSE(client.userIsOnTable() || client.requestInFlight);
        EXPECT_EQ(client.requestedGameID, kTable);

        log.take();
        // The first frame after a reset announces the table, and the second has nothing new to
        // tell.
        runAfter(0);
        runAfter(0);
        EXPECT_EQ(log.take(), PostedEvents{ON_GAME_UPDATED});
    }
}

}  // namespace
}  // namespace sanvoria
