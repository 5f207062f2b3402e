/*
 * Checks the three ways a chat line reaches the table: typed by the user, read from the history or
 * pushed by the service. A line goes to the bubble over its sender's seat, or to the guest line
 * when he has none. Posted events tell the screen what changed.
 */
#include "game/platform/payment_manager.h"
#include "game/table_client/table_client_fixture.h"

namespace sanvoria {
namespace {

using Chat = TableClientTest;

TEST_F(Chat, TheUsersLineShowsAtOnceAndItsAnswerIsIgnored) {
    client.sendMessage(R"(a "b")");
    EXPECT_EQ(client.guestName + ": " + client.guestMessage, R"(Ann: a "b")");
    EXPECT_EQ(takeRequests(), Texts{R"(send-message {"game_id":12,"message":"a \"b\""} 30/60)"});

    // Without a seat the first line went to the guest line. Now that the user sits, his next one
    // goes to his bubble, and its failed request adds no event.
    seat(1) = takenSeat(kUser);
    client.sendMessage("Hi");
    peer.fail();
    EXPECT_EQ(seat(1).chatBubble, "Hi");
    EXPECT_EQ(log.take(), (PostedEvents{ON_GUEST_MESSAGE_RECEIVED, ON_MESSAGE_SENT}));

    // Only that the table has closed is heard of.
    client.sendMessage("Anyone?");
    peer.answer("send-message", R"({"error":"no such table"})", 404);
    EXPECT_EQ(log.take(), (PostedEvents{ON_MESSAGE_SENT, ON_TABLE_CLOSED}));
}

TEST_F(Chat, TheHistoryIsReadInOrderOrLeftEmpty) {
    client.updateMessages();
    peer.answer("messages", R"([{"sent_at":"1970-01-01 00:01:00","message":"b","user":null},
                                {"message":"a","user":{"name":"Bo"}}])");
    EXPECT_EQ(takeRequests(), Texts{R"(/messages {"game_id":12} 30/60)"});
    // The order of the answer is kept, not sorted by time. One minute past the epoch reads as 60,
    // a missing time as 0, and a null user becomes Guest.
    EXPECT_EQ(game.messages, (std::vector<Message>{{60, "Guest", "b"}, {0, "Bo", "a"}}));
    EXPECT_EQ(game.lastMessageAt, 60);
    EXPECT_EQ(log.take(), PostedEvents{ON_MESSAGES_UPDATED_SUCCESS});

    for (const char* body :
         {"", "{}", "[1]", R"([{"message":1}])", R"([{"user":"Bo"}])", R"([{"user":{"name":1}}])"}) {
        client.updateMessages();
        peer.answer("messages", body);
        EXPECT_EQ(log.take(), PostedEvents{ON_MESSAGES_UPDATED_NETWORK_ERROR}) << body;
        // The list held two messages from the good answer, so a broken body clears the old history
        // and leaves no half-read one.
        EXPECT_TRUE(game.messages.empty());
    }
}

TEST_F(Chat, APushedLineGoesOverItsSeatOrToTheMiddle) {
    seat(1) = takenSeat(7);
    const auto push = [](const char* text, const char* sender) {
        // The sender is inserted without quotes, so that it can be an object or null.
        PaymentManager::getInstance().processMessage(
            base::format(R"({"message":{"message":"%s","user":%s}})", text, sender));
    };
    push("first", R"({"id":7})");
    push("while the first shows", R"({"id":7})");
    push("passing by", R"({"id":8,"name":"Bo"})");
    push("the user's own", R"({"id":200})");
    push("from nobody", "null");
    push("broken", "{");

    EXPECT_EQ(seat(1).chatBubble, "first");
    EXPECT_EQ(client.guestName + ": " + client.guestMessage, "Bo: passing by");
    // Six pushes give two events. Player 7's second line is dropped while his first still shows,
    // the user's own was already shown when he sent it, and a line without a sender or with broken
    // JSON is ignored.
    EXPECT_EQ(log.take(), (PostedEvents{ON_MESSAGE_RECEIVED, ON_GUEST_MESSAGE_RECEIVED}));
}

}  // namespace
}  // namespace sanvoria
