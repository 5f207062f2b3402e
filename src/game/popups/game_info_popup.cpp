#include "game/popups/game_info_popup.h"

#include <algorithm>

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/popups/seat_ranking.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/widgets/popup_sprite.h"
#include "rules/house_rules.h"

namespace sanvoria {

GameInfoPopup::GameInfoPopup() {
    loadSheets({"result", "spin"});
    addFrame();
    addBottomButton();
}

void GameInfoPopup::setGameID(int gameID) {
    fetch(
        ChinesePokerManager::ON_GAME_RECEIVED,
        [gameID] { ChinesePokerManager::getInstance().getGameByID(gameID); }, [this] { showSeats(); },
        [this](int) { popTableClosed(); });
}

void GameInfoPopup::popTableClosed() {
    popNotice(Tag::TableClosed, translated("Table closed message"),
              [](PopupSprite&, int) { Routes::getInstance().toTableChoice(); });
}

void GameInfoPopup::showSeats() {
    auto seats = ChinesePokerManager::getInstance().sortedPlayerSessions();
    const bool allRobots =
        std::ranges::all_of(seats, [](const auto& seat) { return seat.is_empty || seat.is_robot; });
    for (ChinesePokerPlayerSession& seat : seats) {
        // What robots have won from each other is of no interest.
        if (allRobots) seat.balance = seat.buy_in;
        if (!seat.is_empty) continue;
        seat.name = "Robot";
        seat.avatar_index = poker::kRobotAvatar;
    }
    add<SeatRanking>({}, seats);
}

void GameInfoPopup::onExit() {
    // The table was only borrowed to be looked at; an answer still on its way must not bring it back.
    ChinesePokerManager& tables = ChinesePokerManager::getInstance();
    tables.game = {};
    tables.requestedGameID = tables.game.id;
}

}  // namespace sanvoria
