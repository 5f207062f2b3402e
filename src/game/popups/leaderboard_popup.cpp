/*
 * Asks for the friends' leaderboard as soon as the popup is built and draws its rows straight from
 * the list in PlayerManager, keeping no copy. The table is set up before the request goes out,
 * because the handler of the answer reloads it. Row count, row contents and the search for the
 * user's own row read that same list, so a row's index is also its index there.
 */
#include "game/popups/leaderboard_popup.h"

#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

const std::vector<Player>& players() {
    return PlayerManager::getInstance().friendsLeaderboard;
}

bool isUser(const Player& player) {
    return player.player_id == Session::getInstance().player.player_id;
}

}  // namespace

LeaderboardPopup::LeaderboardPopup() {
    addTitle("leaderboard_title.png");
    setUpTableView(kFullListHeight);
    performGetFriendsLeaderboard();
}

void LeaderboardPopup::performGetFriendsLeaderboard() {
    fetch(
        WebPlayerManager::ON_FRIENDS_LEADERBOARD_RECEIVED,
        [] { WebPlayerManager::getInstance().getFriendsLeaderboard(); },
        [this] { reload(players(), isUser); });
}

std::size_t LeaderboardPopup::rowCount() const {
    return players().size();
}

void LeaderboardPopup::fillRow(ResultPlayerSprite& row, std::size_t index) const {
    const Player& player = players()[index];
    row.setName(shownName(player));
    row.setOccupation(shownOccupation(player));
    row.avatar().setPlayer(player);
    row.setBalance(player.balance, /*animated=*/false, /*withSign=*/false);
    row.setSelected(isUser(player));
}

}  // namespace sanvoria
