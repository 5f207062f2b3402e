/*
 * Feeds table documents to parseGame() and checks what reaches the client's table. A document is
 * refused whole if it is broken, belongs to another table or bears the update time already held.
 * Otherwise it is read member by member, and a bad value costs that member or seat but not the
 * rest. The tests change remote, the service's side, print it with news() and look at the result
 * through seat(), game and user.
 */
#include "game/table_client/table_client_fixture.h"

namespace sanvoria {
namespace {

class Document : public TableClientTest {
protected:
    bool parseSeats(const std::string& entries) {
        // The document below has a fixed update time. Without the reset, a second call in the same
        // test would be refused as already held.
        game.updated_at = 0;
        return client.parseGame(
            R"({"id":12,"updated_at":"2021-05-01 10:00:00","chinese_poker_player_sessions":)" + entries +
            "}");
    }
};

TEST_F(Document, ReadsEveryMember) {
    // The members get values unlike their defaults and mostly unlike each other, so one that is
    // skipped or mixed up changes the printed table. The chip amounts lie above 5,000,000,000 to
    // show any cut to 32 bits.
    remote.state_changed_at = 1'600'000'000;
    remote.game_index = 7;
    remote.banker_position = 3;
    remote.tableScheme = poker::TableScheme(27);
    Seat& sent = remoteSeat(1) = takenSeat(7);
    sent.avatar_index = 9;
    sent.bet = 5'000'000'001;
    sent.balance = 5'000'000'002;
    sent.buy_in = 5'000'000'003;
    sent.amount_won = -5'000'000'004;
    sent.state = static_cast<Seat::State>(3);
    sent.natural_type = static_cast<poker::NaturalType>(2);
    sent.is_mis_set = sent.is_robot = true;
    sent.waitingUserID = 8;
    sent.waitingUserName = "Bo";
    sent.scores = {1, -1, 4};
    sent.hands = {poker::PokerHand{1}, poker::PokerHand{5}, poker::PokerHand{7}};
    sent.user.balance = 77;
    sent.user.picture_url = "https://pictures.example/7";
    sent.user.avatar_mode = Player::AvatarMode::FACEBOOK_AVATAR;
    sent.user.facebook_id = "99";
    sent.user.chinese_poker_game_id = kTable;
    sent.user.health_checked_at = 1'600'000'001;
    sent.user.status = 2;
    seat(1).chatBubble = "Hi";

    const std::string document = news(State::CLOSE_BANKER);
    ASSERT_TRUE(client.parseGame(document));
    // Printing the table that was read must give the text that was sent, which compares its
    // members in one go. The checks after it cover what the document does not carry.
    EXPECT_EQ(support::tableDocument(game), document);
    EXPECT_EQ(seat(1).user.getSignature(), "7_99");
    EXPECT_EQ(seat(1).chatBubble, "");
    EXPECT_EQ(seat(0).name, "--");
    EXPECT_EQ(user.name, "Ann");
}

TEST_F(Document, IsTakenOnlyForTheRequestedTableAtAnotherUpdateTime) {
    const std::string older = news(State::SHUFFLE);
    const std::string held = news(State::WAIT_BET);
    ASSERT_TRUE(client.parseGame(held));
    const double stamped = client.lastActivityTime;
    // The clock moves on so that a refused document which still stamped lastActivityTime would be
    // noticed.
    sandbox.clock().advance(1);

    // This changes documents printed from now on. The texts in older and held still name table 12,
    // so held is refused for its update time and the cut piece of older for being incomplete.
    remote.id = 13;
    for (const std::string& text : Texts{held, news(State::GAME_OVER), "", "[]", "12", older.substr(0, 90)}) {
        EXPECT_FALSE(client.parseGame(text)) << text;
    }
    EXPECT_EQ(support::tableDocument(game), held);
    EXPECT_EQ(client.lastActivityTime, stamped);
    // An earlier update time is accepted: the time has to differ from the one held, not to be
    // later.
    EXPECT_TRUE(client.parseGame(older));
}

TEST_F(Document, KeepsTheUsersOwnBetWhileBetsArePlaced) {
    seat(1) = remoteSeat(1) = takenSeat(7);
    seat(2) = remoteSeat(2) = takenSeat(kUser);
    remoteSeat(1).bet = 50;
    remoteSeat(2).user.balance = 4321;
    // The bet is confirmed locally and the service has not heard of it. While bets are placed the
    // 500 stays, although the document shows none, and seat 1 takes its 50. With the next state
    // the service's 0 counts again.
    client.confirmBet(kUser, 500);

    ASSERT_TRUE(client.parseGame(news(State::WAIT_BET)));
    EXPECT_EQ(seat(1).bet, 50);
    EXPECT_EQ(seat(2).bet, 500);
    EXPECT_EQ(seat(2).state, Seat::State::BET_CONFIRMED);
    EXPECT_EQ(user.balance, 4321) << "the account follows the user's seat";

    ASSERT_TRUE(client.parseGame(news(State::SET_UP_CARD)));
    EXPECT_EQ(seat(2).bet, 0);
    EXPECT_EQ(seat(2).state, Seat::State::NO_ACTION);
}

TEST_F(Document, TheUsersSeatChangesHisAccountOnlyWithHisOwnIdAndWholeChips) {
    const Player before = user;
    for (const char* account : {R"({"id":777,"name":"Bob","balance":1})", R"({"name":"Bob","balance":1})",
                                R"({"id":200,"name":"Bob","balance":"oops"})", R"({"id":200,"name":"Bob"})",
                                R"({"id":200,"name":"Bob","balance":2.5})"}) {
        ASSERT_TRUE(parseSeats(base::format(R"([{"position":1,"user_id":200,"user":%s}])", account)));
        // The account is taken whole or not at all: with a missing or fractional balance not even
        // the new name is used, although the document itself is accepted.
        EXPECT_EQ(user, before) << account;
    }
    ASSERT_TRUE(parseSeats(R"([{"position":1,"user_id":200,"user":{"id":200,"name":"Bob","balance":9}}])"));
    EXPECT_EQ(user.name, "Bob");
    EXPECT_EQ(user.balance, 9);
}

TEST_F(Document, ReplacesOnlyTheSeatsItNames) {
    seat(0) = takenSeat(7);
    // Positions 4, -1 and "x" and the null entry match no seat and are passed over. Of the two
    // entries for position 3 the later one wins, and seat 0, which is not named, keeps player 7.
    ASSERT_TRUE(parseSeats(R"([{"position":4,"user_id":1},{"position":-1,"user_id":2},null,
                               {"position":"x","user_id":5},
                               {"position":3,"user_id":3},{"position":3,"user_id":4}])"));
    EXPECT_EQ(game.chinese_poker_player_sessions.size(), 4u);
    EXPECT_EQ(seat(0).user_id, 7);
    EXPECT_EQ(seat(3).user_id, 4);
}

TEST_F(Document, ReadsEachFlagInItsOwnTypeOnly) {
    // Each flag is sent in the type it does not use, is_mis_set as a boolean and the other two as
    // numbers. None is converted, so all stay false.
    ASSERT_TRUE(parseSeats(R"([{"is_mis_set":true,"is_robot":1,"is_empty":1}])"));
    EXPECT_FALSE(seat(0).is_mis_set || seat(0).is_robot || seat(0).is_empty);
}

TEST_F(Document, ShowsNoCardsForAListWithACodeOutsideTheDeck) {
    // Read as cards of the deck, each of these would pass for a plausible card.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"[]", {}},        {"[0,13,51]", {0, 13, 51}},
        {"[0,52]", {}},    {"[-1,5]", {}},
        {"[256,5]", {}},   {"[5,4294967296]", {}},
        {"[5,\"5\"]", {}}, {"[5,null]", {}},
        {"[5,1.5]", {}},   {"[5,[]]", {}},
    };
    for (const auto& [cards, read] : cases) {
        ASSERT_TRUE(parseSeats(base::format(R"([{"position":1,"user_id":7,"cards":%s}])", cards)));
        // One bad code empties the list; the good cards beside it are not kept. The codes run from
        // 0 to 51, and 256 or 4294967296 would turn into 0 if cut to 8 or 32 bits.
        EXPECT_EQ(seat(1).cards, read) << cards;
        EXPECT_EQ(seat(1).user_id, 7) << "the rest of the seat is read";
    }
}

TEST_F(Document, AnyValueInAnyMemberLeavesFourSeatsAndARunningTimeline) {
    seat(2) = remoteSeat(2) = takenSeat(kUser);
    const Texts values{"null",  "true",   "-1", "9223372036854775807",
                       "1e300", R"("x")", "{}", R"([99,[],"x"])"};
    // From CLOSE_BANKER the table moves on by its own timer, so the damaged values are also used
    // by the steps that follow and not just read.
    const std::string sound = news(State::CLOSE_BANKER);

    // Of a member given twice the first counts, so the bad one is put in front of the sound one.
    for (auto end = sound.find("\":"); end != std::string::npos; end = sound.find("\":", end + 1)) {
        // end is the closing quote of a member's name and start its opening one. For the name id
        // and the value null, the text put in front of the sound member is "id":null, with its
        // comma.
        const auto start = sound.rfind('"', end - 1);
        for (const std::string& value : values) {
            const std::string member = sound.substr(start, end + 2 - start) + value + ",";
            game.updated_at = 0;
            client.parseGame(std::string(sound).insert(start, member));
            // Four steps of 6 s let the timers run on whatever was read, before the seats are
            // counted.
            for (int step = 0; step < 4; ++step) runAfter(6);
            ASSERT_EQ(client.sortedPlayerSessions().size(), 4u) << member;
        }
    }
}

}  // namespace
}  // namespace sanvoria
