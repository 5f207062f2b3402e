/*
 * Plays whole deals against a scripted service and a controlled clock, once from a seat and once
 * as a watcher. The client learns of changes through short get-game polls and, during betting and
 * arranging, through long get requests; it opens the hands by its own timer. After a step,
 * expect() takes all requests and events so far, so stray traffic shows up at the step that caused
 * it.
 */
#include "game/table_client/table_client_fixture.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

class Deal : public TableClientTest {
protected:
    Deal() {
        client.resetGame();
        // Position 2 stays free on the service's side for the user to take.
        for (const int position : {0, 1, 3}) remoteSeat(position) = takenSeat(300 + position);
    }

    /// Checks all that was sent and posted since the last check.
    void expect(const Texts& requests, const PostedEvents& events, int line = __builtin_LINE()) {
        // The default argument is evaluated where expect() is called, so a failure names the step
        // of the deal and not this helper.
        SCOPED_TRACE("from line " + std::to_string(line));
        EXPECT_EQ(takeRequests(), requests);
        EXPECT_EQ(log.take(), events);
    }

    void enter(State state) {
        client.enter(kTable);
        peer.answer("enter", news(state));
        expect({R"(enter {"game_id":12} 30/60)"}, {{ON_GAME_ENTERED, 1}});
    }

    void pollAfter(double seconds, State answer) {
        // The wait must be long enough for one poll to go out and too short for a second, since
        // exactly one is expected.
        runAfter(seconds);
        peer.answer("get-game", news(answer));
        expect({kPoll}, {ON_GAME_UPDATED});
    }

    void openTheHands() {
        // These four states follow from the client's clock alone, without a request, so the
        // service has to send the results before the first of them.
        for (const auto& [seconds, state] : {std::pair{2.5, State::OPEN_BANKER},
                                             {5.5, State::OPEN_PLAYER},
                                             {2.5, State::SHOW_RESULT},
                                             {2.5, State::SETTLE_AMOUNT}}) {
            runAfter(seconds);
            EXPECT_EQ(game.state, state);
            expect({}, {ON_GAME_UPDATED});
        }
    }
};

TEST_F(Deal, OfASeatedPlayer) {
    enter(State::WAIT_PLAYER);
    // Someone without a seat sends nothing while the table waits for players. Once he sits, the
    // polls begin.
    runAfter(10);
    expect({}, {});

    // Actions come in pairs: the first call changes the local table and posts at once, the second
    // tells the service and posts when the answer arrives.
    client.sit(2, &user);
    client.sitOnline(2, &user);
    peer.answer("sit", "");
    expect({R"(sit {"game_id":12,"position":2} 30/60)"},
           {ON_PLAYER_SIT, ON_GAME_UPDATED, {ON_PLAYER_SIT_ONLINE, 1}});
    // The scripted service does not learn from requests. Without this line the next poll would
    // bring a table in which the user's seat is still empty.
    remoteSeat(2) = takenSeat(kUser);
    pollAfter(2.5, State::SHUFFLE);
    pollAfter(1, State::WAIT_BET);

    client.adjustBalanceTo(kUser, 1500);
    client.adjustBalanceToOnline(kUser, 1500);
    peer.answer("adjust-balance", "");
    expect({R"(adjust-balance {"game_id":12,"balance":1500} 30/60)"}, {{ON_BALANCE_ADJUSTED_ONLINE, 1}});
    remoteSeat(2).balance = remoteSeat(2).buy_in = 1500;

    client.addBet(kUser, 100);
    runAfter(kBettingPhase.quietFor + 1);
    // He has yet to confirm, so he asks now and then; the answer leaves his chips where he put them.
    peer.answer("get-game", news(State::WAIT_BET));
    expect({kPoll}, {ON_GAME_UPDATED});
    EXPECT_EQ(seat(2).bet, 100);
    client.confirmBet(kUser, 100);
    client.confirmBetOnline(kUser, 100);
    peer.answer("confirm-bet", "");
    expect({R"(confirm-bet {"game_id":12,"bet":100} 3/60)"}, {ON_GAME_UPDATED, {ON_BET_CONFIRMED_ONLINE, 1}});

    // Polls go out 2 s apart.
    runAfter(2.25);
    remoteSeat(2).bet = 100;
    peer.answer("/get", news(State::SET_UP_CARD));
    // The player's long request says run true and uses the timeout of the phase; a watcher's says
    // false. The betting one carries updated_at and the arranging one does not.
    expect({base::format(R"(get {"game_id":12,"state":6,"target_state":0,"timeout":%d,"run":true,)"
                         R"("updated_at":"2025-06-15 15:06:44"} 120/120)",
                         kBettingPhase.timeout)},
           {ON_GAME_UPDATED});

    // Thirteen cards in descending order, so that sorting them anywhere on the way to the seat or
    // the request would be noticed.
    const std::vector<int> arranged{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const auto natural = static_cast<poker::NaturalType>(7);
    client.setUpCards(kUser, natural, arranged);
    client.setUpCardsOnline(kUser, natural, arranged);
    peer.answer("set-up-cards", "");
    EXPECT_EQ(seat(2).cards, arranged);
    EXPECT_EQ(seat(2).natural_type, natural);
    expect(
        {R"(set-up-cards {"game_id":12,"declare_natural_type":7,"cards":[12,11,10,9,8,7,6,5,4,3,2,1,0]} 3/60)"},
        {ON_GAME_UPDATED, {ON_CARDS_SET_UP_ONLINE, 1}});

    runAfter(kArrangingPhase.quietFor + 1);
    remoteSeat(0).amount_won = -300;
    remoteSeat(2).amount_won = 300;
    peer.answer("/get", news(State::CLOSE_BANKER));
    expect({base::format(R"(get {"game_id":12,"state":7,"target_state":0,"timeout":%d,"run":true} 120/120)",
                         kArrangingPhase.timeout)},
           {ON_GAME_UPDATED});

    openTheHands();
    // The winnings are booked locally on reaching SETTLE_AMOUNT: 1000 less 300 is 700, and 1500
    // plus 300 is 1800. amount_won is then cleared, so that it cannot be added twice.
    EXPECT_EQ(seat(0).balance, 700);
    EXPECT_EQ(seat(2).balance, 1800);
    EXPECT_EQ(seat(2).amount_won, 0);

    runAfter(0.25);
    EXPECT_EQ(seat(2).state, Seat::State::SETTLING_AMOUNT);
    peer.answer("settle-amount", "");
    // Once the settlement is answered, the client fetches the account again and takes over its
    // balance.
    peer.answer("users/200", R"({"id":200,"balance":5300})");
    EXPECT_EQ(user.balance, 5300);
    expect({R"(settle-amount {"game_id":12} 3/60)", "/users/200  30/60"},
           {{ON_AMOUNT_SETTLED_ONLINE, 1}, {WebPlayerManager::ON_PLAYER_INFO_RECEIVED, 1}});

    // The service still shows the old bet, which must not be carried into the next deal.
    pollAfter(2.5, State::WAIT_BET);
    EXPECT_EQ(seat(2).bet, 0);
    EXPECT_EQ(seat(2).state, Seat::State::NO_ACTION);
}

TEST_F(Deal, OfAWatcher) {
    enter(State::WAIT_BET);
    pollAfter(2.5, State::WAIT_BET);

    // Every bet is shown, but nothing of the arranging; the phases end by the poll of whoever only watches.
    runAfter(kBettingPhase.quietFor + 0.5);
    peer.answer("/get", news(State::WAIT_BET));
    expect({R"(get {"game_id":12,"state":6,"target_state":0,"timeout":6,"run":false,)"
            R"("updated_at":"2025-06-15 15:06:42"} 120/120)"},
           {ON_GAME_UPDATED});
    // The long request came back without a new state, and the phase moves on with the plain poll
    // after the timeout.
    pollAfter(kBettingPhase.timeout, State::SET_UP_CARD);
    runAfter(kArrangingPhase.quietFor + 0.5);
    peer.answer("/get", news(State::SET_UP_CARD));
    // The same kind of answer posted an update during betting. Here it posts none, so a watcher's
    // screen is not told about the arranging.
    expect({R"(get {"game_id":12,"state":7,"target_state":0,"timeout":6,"run":false} 120/120)"}, {});
    pollAfter(kArrangingPhase.timeout, State::CLOSE_BANKER);

    openTheHands();
    runAfter(0.25);
    // A watcher has nothing to settle: no settle-amount goes out, and he polls until the others
    // are done.
    EXPECT_EQ(game.state, State::WAIT_ALL_SETTLE);
    expect({}, {});
    pollAfter(2, State::GAME_OVER);
    // A finished game ends the polling, so a whole minute passes without a request.
    runAfter(60);
    expect({}, {});
}

}  // namespace
}  // namespace sanvoria
