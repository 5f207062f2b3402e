/*
 * Shows one of `PlayerManager`'s two lists, with `mode_` deciding which vector the rows read and
 * which buttons they carry. A change of tab runs through `setMode`, which fetches the list and
 * reloads the rows when the answer comes. Joining is left to the owner, while accepting or
 * rejecting sends a web request from here.
 */
#include "game/popups/friends_popup.h"

#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/popups/player_popup.h"
#include "game/popups/share_game.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

// Both numbers follow the order of the names given to `addTabs`.
constexpr std::size_t kFriendsTab = 0;
constexpr std::size_t kRequestsTab = 1;

}  // namespace

FriendsPopup::FriendsPopup() : TabbedPopup("friends_title.png", "invite_more_friends", kBack) {
    loadSheets({"friends_4444"});
    tabs_ = &addTabs({"friends_long", "requests_long"}, -2);
    setUpTableView();
}

void FriendsPopup::setUpTableView() {
    tableView_ = &addList<FriendPlayerSprite>(
        {.bottom = kListBottom,
         .height = kListHeight,
         .rowHeight = FriendPlayerSprite::kHeight,
         .z = kListZ,
         .count = [this] { return mode_ == Mode::NO_LIST ? 0 : players().size(); },
         .fill = [this](FriendPlayerSprite& row, std::size_t index) { fillRow(row, players()[index]); },
         .touched =
             [this](FriendPlayerSprite&, std::size_t index) {
                 // The card is filled only if `pop` hands one back.
                 if (auto* card = pop<PlayerPopup>(Tag::PlayerCard)) card->setPlayer(players()[index]);
             }});
}

void FriendsPopup::fillRow(FriendPlayerSprite& row, const Player& player) {
    using Type = FriendPlayerSprite::Type;
    row.setType(mode_ == Mode::FRIENDS_LIST ? Type::FRIEND_ROW : Type::REQUEST_ROW, player);
    // The player is captured by value: an answer removes the request from the store and refills
    // the rows, and a reference into the vector would not survive that.
    row.setCallbackFunc(
        [this, player](FriendPlayerSprite::Choice choice) { onPlayerSpriteButton(choice, player); });
}

// `NO_LIST` would fall through to the requests here; the list's count of 0 keeps the rows from
// asking.
const std::vector<Player>& FriendsPopup::players() const {
    const auto& store = PlayerManager::getInstance();
    return mode_ == Mode::FRIENDS_LIST ? store.friends : store.requests;
}

void FriendsPopup::setMode(Mode mode) {
    // Set first, because `players` and `fillRow` go by it when the rows are reloaded.
    mode_ = mode;
    tabs_->select(mode == Mode::REQUESTS_LIST ? kRequestsTab : kFriendsTab);
    mode == Mode::REQUESTS_LIST ? performGetRequests() : performGetFriends();
}

void FriendsPopup::onToggleButton(std::size_t tab) {
    setMode(tab == kRequestsTab ? Mode::REQUESTS_LIST : Mode::FRIENDS_LIST);
}

void FriendsPopup::onActionButton() {
    // Sharing needs a linked Facebook account; without one the user gets a notice instead.
    if (!Session::getInstance().player.facebook_id.empty()) return shareGame();
    popNotice(Tag::LinkFacebook, translated("Link facebook message"));
}

void FriendsPopup::onPlayerSpriteButton(FriendPlayerSprite::Choice choice, const Player& player) {
    using enum FriendPlayerSprite::Choice;
    if (choice == Join) {
        // Stored before the report, since the owner reads it in response.
        gameID = player.chinese_poker_game_id;
        return report(kJoin);
    }
    choice == Accept ? performAccept(player.player_id) : performReject(player.player_id);
    // The request leaves the list at once, without waiting for the service, and the reload then
    // brings the rows in line with the shorter vector.
    PlayerManager::getInstance().removeRequest(player.player_id);
    tableView_->reload();
}

void FriendsPopup::performGetFriends() {
    fetchList(WebPlayerManager::ON_FRIENDS_RECEIVED, [] { WebPlayerManager::getInstance().getFriends(); });
}

void FriendsPopup::performGetRequests() {
    fetchList(WebPlayerManager::ON_REQUESTS_RECEIVED, [] { WebPlayerManager::getInstance().getRequests(); });
}

void FriendsPopup::fetchList(std::string_view event, std::function<void()> send) {
    fetch(event, std::move(send), [this] { tableView_->reload(); });
}

void FriendsPopup::performAccept(int id) {
    request(WebPlayerManager::ON_REQUEST_ACCEPTED,
            {.send = [id] { WebPlayerManager::getInstance().acceptRequest(id); }, .id = id});
}

void FriendsPopup::performReject(int id) {
    request(WebPlayerManager::ON_REQUEST_REJECTED,
            {.send = [id] { WebPlayerManager::getInstance().rejectRequest(id); }, .id = id});
}

}  // namespace sanvoria
