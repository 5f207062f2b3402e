/*
 * Checks which messages the client sends over its socket as it connects, joins, leaves and
 * disconnects. A recording socket takes the place of the real one, and the test compares the list
 * of calls.
 */
#include "game/table_client/table_client_fixture.h"

namespace sanvoria {
namespace {

// The client owns the socket and may destroy it, so the calls go into a list that the test owns
// and that must outlive the socket.
class RecordingSocket : public engine::SocketIoClient {
public:
    explicit RecordingSocket(std::vector<std::string>& calls) : calls_(calls) {}

    void emit(std::string_view name, std::string_view text) override {
        calls_.push_back(base::format("%s %s", name, text));
    }
    void disconnect() override { calls_.emplace_back("disconnect"); }

private:
    std::vector<std::string>& calls_;
};

using Room = TableClientTest;

TEST_F(Room, IsJoinedOnConnectingAndOnlyWhileConnected) {
    Texts calls;
    client.socketClient = std::make_unique<RecordingSocket>(calls);
    client.connectWebSocket();
    client.fireEventToScript(*client.socketClient, "connected", "");
    client.fireEventToScript(*client.socketClient, "connect", "");
    // Room 0 must never be named in a message.
    client.joinRoom(0);
    client.leaveRoom(3);
    client.disconnectWebSocket();
    // After disconnecting, joining sends nothing.
    client.joinRoom(3);
    EXPECT_EQ(calls, (Texts{"subscribe room-12", "unsubscribe room-3", "disconnect"}));

    client.socketClient = std::make_unique<RecordingSocket>(calls);
    // The client is handed the very socket it owns and has to let go of it.
    client.onClose(*client.socketClient);
    EXPECT_EQ(client.socketClient, nullptr);
}

}  // namespace
}  // namespace sanvoria
