/*
 * Passes the sorted seats that the table client already holds to a `SeatRanking`, and listens for
 * no later changes.
 */
#include "game/popups/game_leaderboard_popup.h"

#include "game/popups/seat_ranking.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {

GameLeaderboardPopup::GameLeaderboardPopup() {
    loadSheets({"result"});
    addTitle("result_title.png");
    addFrame();
    add<SeatRanking>({}, ChinesePokerManager::getInstance().sortedPlayerSessions());
    addBottomButton();
}

}  // namespace sanvoria
