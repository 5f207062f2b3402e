// The end of a deal: the service books the user's amount, and the device reads his account back.

#include "engine/events/event_bus.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {

void ChinesePokerManager::performSettleAmount() {
    settlement_.start(ON_AMOUNT_SETTLED_ONLINE,
                      {.send = [this] { settleServerAmount(); },
                       .done = [this] { performGetUserInfo(); },
                       .failed = [] { engine::EventBus::getInstance().post(NETWORK_ERROR); }});
}

void ChinesePokerManager::settleServerAmount() {
    urgentTableRequest("settle-amount", jsonFromGameID(game.id)).sendAndAnnounce(ON_AMOUNT_SETTLED_ONLINE);
}

void ChinesePokerManager::performGetUserInfo() {
    userRefresh_.start(
        WebPlayerManager::ON_PLAYER_INFO_RECEIVED,
        {.send = [] { WebPlayerManager::getInstance().getPlayerInfo(); }, .done = [this] { stamp(); }});
}

}  // namespace sanvoria
