// The connection to the room server.

#include "base/build_settings.h"
#include "base/format.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {

// Does nothing while a client is held. The room is not joined here but in fireEventToScript, once
// the connection reports "connect".
void ChinesePokerManager::connectWebSocket() {
    constexpr int kRoomPort = 80;
    if (socketClient) return;
    socketClient = engine::SocketIoClient::connect(
        base::format("ws://%s:%d", base::settings::kRoomHost, kRoomPort), *this);
}

void ChinesePokerManager::disconnectWebSocket() {
    if (socketClient) socketClient->disconnect();
    socketClient.reset();
}

void ChinesePokerManager::joinRoom(int gameID) {
    emitForRoom("subscribe", gameID);
}

void ChinesePokerManager::leaveRoom(int gameID) {
    emitForRoom("unsubscribe", gameID);
}

void ChinesePokerManager::fireEventToScript(engine::SocketIoClient&, const std::string& eventName,
                                            const std::string&) {
    if (eventName == "connect") joinRoom(game.id);
}

void ChinesePokerManager::onClose(engine::SocketIoClient&) {
    // Letting go of the client is what allows connectWebSocket to open a new one.
    socketClient.reset();
}

// Without a connection or a positive id the request is dropped, not queued. Table 42 is "room-42".
void ChinesePokerManager::emitForRoom(std::string_view eventName, int gameID) {
    if (socketClient && gameID > 0) socketClient->emit(eventName, base::format("room-%d", gameID));
}

}  // namespace sanvoria
