/*
 * Drives the calls that lead a player to a table: finding an id, entering, quitting, reading the
 * service's time and listing the lobby. A test calls the client, lets the scripted peer answer the
 * request that this sent, and then compares the posted events and the client's fields. Taking the
 * requests or the log also empties them, so every comparison covers only what came since the one
 * before. Answers that cannot be used are tried next to good ones, because the client must report
 * them and keep what it knew.
 */
#include "engine/events/event_bus.h"
#include "game/platform/payment_manager.h"
#include "game/table_client/table_client_fixture.h"

namespace sanvoria {
namespace {

using Entry = TableClientTest;

TEST_F(Entry, AsksForATableAndReportsTheIdFoundLast) {
    client.getGameID(5, 0, {});
    client.getGameID(5, 12, {12, 15});
    EXPECT_EQ(takeRequests(),
              (Texts{R"(get-id {"table_scheme_id":5} 30/60)",
                     R"(get-id {"table_scheme_id":5,"except_game_id":12,"except_game_ids":[12,15]} 30/60)"}));
    // Both requests are still unanswered here. They are dropped so that the answers in the loop
    // below meet the loop's own requests.
    peer.dropHeld();

    std::pair<int, int> heard;
    const auto listener =
        engine::EventBus::getInstance().listen(ON_GAME_ID_RECEIVED, [&](const engine::Event& event) {
            heard = {event.word(0), event.word(1)};
        });
    // The good row has to come first, since the others check that its 77 stays. The id 1 in the
    // 500 answer and the text "1" are both ignored, and the event still carries 77 beside the
    // failure. A 503 has a result of its own.
    const std::tuple<const char*, int, int> answers[] = {
        {R"({"game_id":77})", 200, kSucceeded},
        {"", 503, kNoTableAvailable},
        {R"({"game_id":1})", 500, kFailed},
        {R"({"game_id":"1"})", 200, kFailed},
        {"[1]", 200, kFailed},
        {"", 200, kFailed},
    };
    for (const auto& [body, status, result] : answers) {
        client.getGameID(5, 0, {});
        peer.answer("get-id", body, status);
        EXPECT_EQ(heard, std::pair(result, 77)) << body;
        EXPECT_EQ(client.requestedGameID, 77);
    }
}

TEST_F(Entry, FollowsTheTablesChannelFromEnteringToQuitting) {
    Texts channels;
    auto& platform = PaymentManager::getInstance();
    platform.subscribeChannelDelegate = [&](const auto& name) {
        channels.push_back("+" + std::string(name));
    };
    platform.unsubscribeChannelDelegate = [&](const auto& name) {
        channels.push_back("-" + std::string(name));
    };

    // Three ways to enter, in the order of the events expected below: 14 is refused with a 404, 13
    // is answered with the document of table 12 and so counts as a failure, and 12 gets its own
    // document. Only the last is remembered as entered and has its channel subscribed.
    client.enter(14);
    peer.answer("enter", R"({"error":"no such table"})", 404);
    for (const int table : {13, kTable}) {
        client.enter(table);
        peer.answer("enter", news(State::WAIT_PLAYER));
    }
    EXPECT_EQ(client.enteredGameIDs, std::vector{kTable});

    client.quit();
    EXPECT_EQ(takeRequests().back(), R"(quit {"game_id":12} 30/60)");
    peer.answer("quit", "");
    EXPECT_EQ(log.take(), (PostedEvents{{ON_GAME_ENTERED, kTableClosed},
                                        {ON_GAME_ENTERED, 0},
                                        {ON_GAME_ENTERED, 1},
                                        {ON_PLAYER_QUIT_ONLINE, 1}}));
    EXPECT_EQ(channels, (Texts{"+chinese-poker-game-12", "-chinese-poker-game-12"}));
}

TEST_F(Entry, MeasuresTheSkewOnlyFromARealTime) {
    // The skew is the client's clock less the service's, so 15:06:35 gives 5 and 15:06:45 gives -5
    // while the sandbox's clock stands still between them. The failures follow a skew other than
    // 0, which shows that they keep the old value instead of clearing it.
    const std::tuple<const char*, int, int> answers[] = {
        {R"({"time":"2025-06-15 15:06:35"})", kSucceeded, 5},
        {R"({"time":"2025-06-15 15:06:45"})", kSucceeded, -5},
        {R"({"time":"noon"})", kFailed, -5},
        {R"({"time":5})", kFailed, -5},
        {"{}", kFailed, -5},
        {"<html>", kFailed, -5},
    };
    for (const auto& [body, result, skew] : answers) {
        client.getTime();
        peer.answer("get-time", body);
        // Two spaces stand before the times because the request has an empty body.
        EXPECT_EQ(takeRequests(), Texts{"get-time  30/60"});
        EXPECT_EQ(log.take(), (PostedEvents{{ON_TIME_RECEIVED, result}})) << body;
        EXPECT_EQ(client.clockSkew, skew);
    }
}

TEST_F(Entry, TheLobbyListsOneSeatPerPlayerAndSurvivesBadAnswers) {
    client.getGames(5);
    // A null picture is accepted, whereas the number 7 in its place is refused below. The second
    // game has no users at all and must come out with an empty list of seats.
    peer.answer("index", R"([{"id":3,"game_index":4,"users":[{"user_id":9,"avatar_index":2,"picture_url":null,
                                                              "facebook_id":"99"}]},{"id":6}])");
    EXPECT_EQ(takeRequests(), Texts{R"(index {"table_scheme_id":5} 30/60)"});
    EXPECT_EQ(log.take(), (PostedEvents{{ON_GAMES_RECEIVED, 1}}));
    // A refused text leaves the earlier list whole: the two games from the answer above are still
    // there after all seven. An empty array is no error, and it clears the list, as the end of the
    // test shows.
    for (const char* text : {"", "{}", "[1]", R"([{"id":"3"}])", R"([{"users":{}}])", R"([{"users":[7]}])",
                             R"([{"users":[{"picture_url":7}]}])"}) {
        EXPECT_FALSE(client.parseGames(text)) << text;
    }

    ASSERT_EQ(client.games.size(), 2u);
    const ChinesePokerGame& first = client.games[0];
    EXPECT_EQ(std::pair(first.id, first.game_index), std::pair(3, 4));
    ASSERT_EQ(first.chinese_poker_player_sessions.size(), 1u);
    EXPECT_EQ(first.seatAt(0)->user.getSignature(), "9_99");
    EXPECT_EQ(first.seatAt(0)->user.avatar_index, 2);
    EXPECT_TRUE(client.games[1].chinese_poker_player_sessions.empty());

    EXPECT_TRUE(client.parseGames("[]"));
    EXPECT_TRUE(client.games.empty());
}

}  // namespace
}  // namespace sanvoria
