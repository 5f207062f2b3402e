/*
 * Checks when a frame asks the service, when it moves the deal on by itself and when it does
 * nothing. Timeline sets a state and its age and looks at a single frame. Polling lets requests,
 * answers and failures follow one another, and Settling covers the retries at the end of a deal.
 * All of them rest on a clock that moves only when a test advances it, so times can be compared
 * for exact equality. The client decides by two times: that of its last activity and that at which
 * it first saw the present state.
 */
#include "game/table_client/table_client_fixture.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

using testing::IsEmpty;

class Timeline : public TableClientTest {
protected:
    // The limits are strict: at the limit nothing happens yet, and just past it the frame acts. A
    // power of two is used because it can be taken from a present-day time in seconds without
    // rounding.
    static constexpr double kJustOver = 1.0 / 64;

    /// What one frame does: the path it asks, the state it moves to, or "".
    std::string frame(State state, double idle, double inState) {
        game.state = state;
        // Requests from earlier frames are never answered here, and one still marked as in flight
        // would hold back the poll of this frame.
        client.requestInFlight = false;
        // The clock stays put and the two times are moved back instead. A negative idle puts the
        // last activity in the future.
        client.lastActivityTime = base::now() - idle;
        client.stateSeenTime = base::now() - inState;
        client.run();
        // The new state comes first and the request follows without a space, as in
        // "WAIT_ALL_SETTLEsettle-amount". Taking the requests also clears them for the next frame.
        std::string outcome = game.state == state ? "" : game.stateName();
        for (const std::string& request : takeRequests()) outcome += request.substr(0, request.find(' '));
        return outcome;
    }
};

TEST_F(Timeline, ActsOnlyOnceItHasBeenIdleLongEnough) {
    // The user needs a seat: for a watcher, the empty table in WAIT_PLAYER is asked about only
    // after 30 seconds, not after 2.
    seat(2) = takenSeat(kUser);
    // The number is the longest idle time at which the frame still does nothing.
    const std::tuple<State, double, const char*> rows[] = {
        {State::WAIT_PLAYER, 2, "get-game"},
        {State::WAIT_OTHER_PLAYERS, 2, "get-game"},
        {State::SHUFFLE, 0.5, "get-game"},
        {State::WAIT_BET, 2, "get-game"},
        {State::SET_UP_CARD, 2, "get-game"},
        {State::CLOSE_BANKER, 2, "OPEN_BANKER"},
        {State::OPEN_BANKER, 5, "OPEN_PLAYER"},
        {State::OPEN_PLAYER, 2, "SHOW_RESULT"},
        {State::COMPARE, 2, "SHOW_RESULT"},
        {State::SHOW_RESULT, 2, "SETTLE_AMOUNT"},
        {State::SETTLE_AMOUNT, 0, "WAIT_ALL_SETTLEsettle-amount"},
        {State::WAIT_ALL_SETTLE, 2, "get-game"},
    };
    for (const auto& [state, threshold, outcome] : rows) {
        SCOPED_TRACE(ChinesePokerGame::stateNameFromState(state));
        // The steps of a scored deal also go by the table's clock, which must not be ahead here.
        const bool isScored = state >= State::CLOSE_BANKER && state <= State::SHOW_RESULT;
        // An age of 100 seconds lets the idle time alone decide in the betting and arranging
        // states, where the age of the state counts too.
        const double inState = isScored ? 0 : 100;
        EXPECT_EQ(frame(state, threshold, inState), "");
        EXPECT_EQ(frame(state, threshold + kJustOver, inState), outcome);
    }
    EXPECT_EQ(frame(State::START, 0, 0), "WAIT_PLAYER");
    EXPECT_EQ(frame(State::CLOSE_BANKER, -60, 0), "OPEN_BANKER")
        << "a clock set back must not stall the deal";
    // For these values a frame must neither ask nor move on, however long it has waited.
    for (const int state : {-1, 0, 1, 14, 16}) EXPECT_EQ(frame(static_cast<State>(state), 100, 100), "");
}

TEST_F(Timeline, AsksByTheAgeOfTheStateAndTheUsersProgress) {
    const std::optional<Seat::State> watching;
    // The last two columns are what a frame does at the given age and just past it. Past
    // overAfter, for example, the light "get" gives way to "get-game", the request that also asks
    // the service to run the table.
    const std::tuple<State, std::optional<Seat::State>, double, const char*, const char*> rows[] = {
        {State::WAIT_OTHER_PLAYERS, watching, 2, "", "get-game"},
        {State::WAIT_BET, watching, kBettingPhase.quietFor, "", "get"},
        {State::WAIT_BET, watching, kBettingPhase.overAfter, "get", "get-game"},
        {State::WAIT_BET, Seat::State::BET_CONFIRMED, kBettingPhase.quietFor, "", "get"},
        {State::WAIT_BET, Seat::State::NO_ACTION, kBettingPhase.checkFrom, "", "get-game"},
        {State::SET_UP_CARD, watching, kArrangingPhase.quietFor, "", "get"},
        {State::SET_UP_CARD, Seat::State::CARDS_SET_UP, kArrangingPhase.quietFor, "", "get"},
        {State::SET_UP_CARD, Seat::State::CARDS_SET_UP, kArrangingPhase.overAfter, "get", "get-game"},
        {State::SET_UP_CARD, Seat::State::BET_CONFIRMED, kArrangingPhase.checkFrom, "", "get-game"},
    };
    for (const auto& [state, progress, threshold, until, after] : rows) {
        SCOPED_TRACE(ChinesePokerGame::stateNameFromState(state) + " at " + std::to_string(threshold));
        // A row without progress clears the user from the seat, which makes him a watcher.
        seat(2).user_id = progress ? kUser : 0;
        seat(2).state = progress.value_or(Seat::State::NO_ACTION);
        // An idle time of 3 seconds is past the usual 2, so the age of the state decides the
        // outcome.
        EXPECT_EQ(frame(state, 3, threshold), until);
        EXPECT_EQ(frame(state, 3, threshold + kJustOver), after);
    }
    // One who has yet to do his part also asks now and then before that, so that he hears of an outage.
    seat(2) = takenSeat(kUser);
    for (const auto& [state, phase] :
         {std::pair{State::WAIT_BET, kBettingPhase}, std::pair{State::SET_UP_CARD, kArrangingPhase}}) {
        SCOPED_TRACE(ChinesePokerGame::stateNameFromState(state));
        // The age is now one second past the quiet start, and the idle time alone varies around
        // checkEvery.
        EXPECT_EQ(frame(state, phase.checkEvery, phase.quietFor + 1), "");
        EXPECT_EQ(frame(state, phase.checkEvery + kJustOver, phase.quietFor + 1), "get-game");
        EXPECT_EQ(frame(state, 100, phase.quietFor), "") << "nothing is asked in the first seconds";
    }
}

TEST_F(Timeline, AfterAFailureAskSoThatTheAnswerComesAtOnceAndAWatcherKeepsAnEmptyTable) {
    // At this age a watcher would normally send the light "get", as the rows of the test above
    // show. Having lost touch turns it into "get-game", but not for a seated user who still has to
    // bet.
    client.lostTouch = true;
    EXPECT_EQ(frame(State::WAIT_BET, 3, kBettingPhase.quietFor + kJustOver), "get-game");
    EXPECT_EQ(frame(State::SET_UP_CARD, 3, kArrangingPhase.quietFor + kJustOver), "get-game");
    seat(2) = takenSeat(kUser);
    EXPECT_EQ(frame(State::WAIT_BET, 3, kBettingPhase.quietFor + kJustOver), "") << "he has yet to bet";

    client.lostTouch = false;
    seat(2) = {};
    // With nobody seated, the poll waits 30 seconds.
    EXPECT_EQ(frame(State::WAIT_PLAYER, 30, 100), "");
    EXPECT_EQ(frame(State::WAIT_PLAYER, 30 + kJustOver, 100), "get-game");
}

TEST_F(Timeline, AScoredDealGoesOnByTheTablesClockAfterATimeAway) {
    // The ends add up the steps' own lengths: 2 for closing, 2 + 5 = 7 for opening the banker, 7 +
    // 2 = 9 for the players and 9 + 2 = 11 for the result. The idle time is 0 throughout, so only
    // the age of the scored table can move the deal.
    seat(2) = takenSeat(kUser);
    // Each step ends this long after the scored table was first seen, however recent the last step.
    const std::tuple<State, double, const char*> rows[] = {
        {State::CLOSE_BANKER, 2, "OPEN_BANKER"},   {State::OPEN_BANKER, 7, "OPEN_PLAYER"},
        {State::OPEN_PLAYER, 9, "SHOW_RESULT"},    {State::COMPARE, 9, "SHOW_RESULT"},
        {State::SHOW_RESULT, 11, "SETTLE_AMOUNT"},
    };
    for (const auto& [state, end, outcome] : rows) {
        SCOPED_TRACE(ChinesePokerGame::stateNameFromState(state));
        EXPECT_EQ(frame(state, 0, end), "");
        EXPECT_EQ(frame(state, 0, end + kJustOver), outcome);
    }
    // A mis-set banker is shown for 2 seconds instead of 5, so the players' step ends at 2 + 2 + 2
    // = 6.
    seat(game.banker_position).is_mis_set = true;
    EXPECT_EQ(frame(State::OPEN_PLAYER, 0, 6 + kJustOver), "SHOW_RESULT") << "the banker was shown briefly";
}

TEST_F(Timeline, ShowsAMisSetOrNaturalBankerOnlyBriefly) {
    seat(1).is_mis_set = true;
    seat(3).natural_type = static_cast<poker::NaturalType>(1);
    // Seat 1 is mis-set and seat 3 has a natural, so both move on after 2 seconds. Seat 0 is
    // ordinary, while -1 and 4 are no seats; all three keep the full time.
    for (const int banker : {-1, 0, 1, 3, 4}) {
        game.banker_position = banker;
        EXPECT_EQ(frame(State::OPEN_BANKER, 2, 0), "");
        EXPECT_EQ(frame(State::OPEN_BANKER, 2 + kJustOver, 0),
                  banker == 1 || banker == 3 ? "OPEN_PLAYER" : "");
    }
}

using Polling = TableClientTest;

TEST_F(Polling, KeepsOnePollOutAndRepeatsAFailedOneAtOnce) {
    game.state = State::WAIT_ALL_SETTLE;
    runAfter(3);
    // Enough time has passed for a second poll, but the first is still unanswered and holds it
    // back.
    runAfter(3);
    EXPECT_EQ(takeRequests(), Texts{kPoll});

    // The body would be real news, but the status makes it a failure. The poll is then repeated
    // although no time passes.
    peer.answer("get-game", news(State::SHUFFLE), 500);
    EXPECT_EQ(log.take(), PostedEvents{NETWORK_ERROR});
    runAfter(0);
    EXPECT_EQ(takeRequests(), Texts{kPoll});
}

TEST_F(Polling, WhileFailuresGoOnEachPollWaitsItsIntervalAndTheFirstAnswerIsAnnounced) {
    game.state = State::WAIT_ALL_SETTLE;
    runAfter(3);
    peer.answer("get-game", "", 500);
    // Only the first failure is followed by an immediate repeat. After the second, a poll has to
    // wait its interval again: nothing goes out after 1 second, and the next goes out after 3.
    runAfter(0);
    peer.answer("get-game", "", 500);
    EXPECT_EQ(log.take(), (PostedEvents{NETWORK_ERROR, NETWORK_ERROR}));
    takeRequests();
    runAfter(1);
    EXPECT_THAT(takeRequests(), IsEmpty());
    runAfter(2);
    EXPECT_EQ(takeRequests(), Texts{kPoll});

    peer.answer("get-game", news(State::WAIT_ALL_SETTLE));
    // Reaching the table again is announced once, by the first answer after the failures; the next
    // good answer leaves it out.
    EXPECT_THAT(log.take(), testing::Contains(ON_TABLE_REACHED));
    runAfter(3);
    peer.answer("get-game", news(State::WAIT_ALL_SETTLE));
    EXPECT_THAT(log.take(), testing::Not(testing::Contains(ON_TABLE_REACHED)));

    runAfter(3);
    // A 404 is the table's end and not an outage, so no network error goes with it.
    peer.answer("get-game", R"({"error":"no such table"})", 404);
    EXPECT_EQ(log.take(), PostedEvents{ON_TABLE_CLOSED});
}

TEST_F(Polling, AnAnswerWithoutNewsDelaysOnlyThePlainPoll) {
    // The same document is sent each time, so its update time never moves on and the later answers
    // bring no news.
    const std::string known = news(State::WAIT_BET);
    client.getGame(true, false);
    peer.answer("get-game", known);
    const double seen = base::now();
    log.take();

    runAfter(6);
    peer.answer("/get", known);
    // An answer without news to the light request leaves the last activity alone, so the wait for
    // the next poll is not stretched. The same answer to "get-game" counts as activity and starts
    // the wait again.
    EXPECT_EQ(client.lastActivityTime, seen);
    runAfter(30);
    peer.answer("get-game", known);
    EXPECT_EQ(client.lastActivityTime, base::now());

    // News within the same state neither is announced nor makes the state any younger.
    runAfter(3);
    peer.answer("get-game", news(State::WAIT_BET));
    EXPECT_EQ(client.stateSeenTime, seen);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Polling, APhaseThatTheServiceTakesUpAgainKeepsToTheServicesClock) {
    client.lastAnnouncedState = State::SHUFFLE;  // He has followed the table.
    // The service changed the state 3 seconds ago, but a client that was following counts the
    // phase from the moment it sees it.
    remote.state_changed_at = static_cast<std::int64_t>(base::now()) - 3;
    client.getGame(true, false);
    peer.answer("get-game", news(State::WAIT_BET));
    EXPECT_EQ(client.stateSeenTime, base::now()) << "a phase seen in time starts when it is seen";
    log.take();

    // Stopped after 3 s for 20 s, the service gives the phase back the time that it had left.
    runAfter(20);
    // The state is still WAIT_BET, but the time of its change has moved on by the 20 seconds of
    // the pause. That makes it a phase taken up again: its age becomes 3 seconds instead of 20,
    // and it is announced.
    remote.state_changed_at = static_cast<std::int64_t>(base::now()) - 3;
    client.getGame(true, false);
    peer.answer("get-game", news(State::WAIT_BET));
    EXPECT_EQ(client.stateSeenTime, base::now() - 3);
    EXPECT_EQ(log.take(), PostedEvents{ON_GAME_UPDATED});
}

TEST_F(Polling, FetchingByIdReplacesTheTableQuietly) {
    seat(0) = takenSeat(7);
    remote.id = 40;
    client.getGameByID(40);
    // The old table is cleared as soon as the request goes out, before any answer. The fetch does
    // not count as a poll in flight, and it does not ask the service to run the table.
    EXPECT_EQ(seat(0).user_id, 0);
    EXPECT_FALSE(client.requestInFlight);
    EXPECT_EQ(takeRequests(), Texts{R"(get-game {"game_id":40,"need_run":false} 30/60)"});
    peer.answer("get-game", news(State::SHUFFLE));
    EXPECT_EQ(game.id, 40);

    // The answer still describes table 40, so for 41 it is reported as a failure.
    client.getGameByID(41);
    peer.answer("get-game", news(State::SHUFFLE));
    EXPECT_EQ(log.take(), (PostedEvents{{ON_GAME_RECEIVED, 1}, {ON_GAME_RECEIVED, 0}}));
}

using Settling = TableClientTest;

TEST_F(Settling, GivesUpAfterThreeFailuresWithoutRefreshing) {
    client.performSettleAmount();
    // The first attempt and two repeats make three. The error is posted only after the last, and
    // the user's data is never asked for.
    for (int attempt = 0; attempt < 3; ++attempt) peer.fail("settle-amount");
    EXPECT_EQ(peer.count(), 3u);
    EXPECT_EQ(log.count(NETWORK_ERROR), 1u);
}

TEST_F(Settling, RefreshesThreeTimesAtMostAndThenKeepsQuiet) {
    client.performSettleAmount();
    peer.fail();
    peer.fail();
    peer.answer("settle-amount", "");
    // Three attempts to settle, the last of them answered, and three to refresh make the six
    // requests. Failing to refresh posts no network error and does not count as activity.
    for (int attempt = 0; attempt < 3; ++attempt) peer.fail("users/200");
    EXPECT_EQ(peer.count(), 6u);
    EXPECT_EQ(log.count(NETWORK_ERROR), 0u);
    EXPECT_EQ(client.lastActivityTime, 0);
}

TEST_F(Settling, EndsItsOwnListenerAndLeavesThoseOfOthers) {
    // A second listener for the same event stands for another part of the game. It must go on
    // hearing after the client has removed its own.
    const support::EventLog screen{WebPlayerManager::ON_PLAYER_INFO_RECEIVED};
    client.performGetUserInfo();
    peer.fail();
    peer.answer("users/200", R"({"id":200,"balance":0})");
    EXPECT_EQ(client.lastActivityTime, base::now());

    // This request comes from elsewhere, so its failure must not set off a repeat: nothing is held
    // afterwards. The screen has then heard a failure, a success and a failure.
    WebPlayerManager::getInstance().getPlayerInfo();
    peer.fail();
    EXPECT_EQ(peer.heldCount(), 0u);
    EXPECT_EQ(screen.events().size(), 3u);
}

}  // namespace
}  // namespace sanvoria
