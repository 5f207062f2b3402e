/*
 * Lists the table client's `games` in place. After construction `setTableSchemeID` names the city
 * and sends the request, whose answer reloads the rows. The enter button reports a table to the
 * owner, while a touch elsewhere on the row opens its details.
 */
#include "game/popups/games_popup.h"

#include "game/core/translation.h"
#include "game/popups/game_info_popup.h"
#include "game/popups/game_sprite.h"
#include "game/table_client/chinese_poker_manager.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

std::vector<ChinesePokerGame>& lobby() {
    return ChinesePokerManager::getInstance().games;
}

}  // namespace

GamesPopup::GamesPopup() {
    // The list is shared and outlives the popup, so without this the tables of an earlier visit
    // would show until the answer comes.
    lobby().clear();
    loadSheets({"leaderboard", "frame_4444", "spin"});
    title_ = &addTitle(poker::kCities.front().titlePicture);
    addFrame();
    addBottomButton();
    setUpTableView();
}

void GamesPopup::setUpTableView() {
    const auto fill = [this](GameSprite& row, std::size_t index) {
        row.setGameInfo(lobby()[index]);
        // Keeps the id and not the index, so that the button still means the table it shows if the
        // list changes.
        row.setCallbackFunc([this, id = lobby()[index].id] {
            gameID = id;
            report(kEnter);
        });
    };
    tableView_ = &addList<GameSprite>(
        {.bottom = kFullListBottom,
         .height = kFullListHeight,
         .rowHeight = GameSprite::kHeight,
         .z = 2,
         .count = [] { return lobby().size(); },
         .fill = fill,
         .touched = [this](GameSprite&, std::size_t index) { popGameInfo(lobby()[index].id); }});
}

void GamesPopup::setTableSchemeID(int id) {
    title_->setFrame(translatedPicture(poker::cityNumbered(poker::TableScheme::cityOf(id)).titlePicture));
    performGetGames(id);
}

void GamesPopup::performGetGames(int tableSchemeID) {
    fetch(
        ChinesePokerManager::ON_GAMES_RECEIVED,
        [=] { ChinesePokerManager::getInstance().getGames(tableSchemeID); },
        [this] { tableView_->reload(); });
}

void GamesPopup::popGameInfo(int id) {
    if (auto* info = pop<GameInfoPopup>(Tag::GameInfo)) info->setGameID(id);
}

}  // namespace sanvoria
