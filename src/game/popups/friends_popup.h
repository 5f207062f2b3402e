#pragma once

#include <vector>

#include "game/popups/friend_player_sprite.h"
#include "game/popups/tabbed_popup.h"

namespace sanvoria {

/// The user's friends, and who asks to be one. The lists are `PlayerManager`'s.
class FriendsPopup : public TabbedPopup {
public:
    enum class Mode { NO_LIST = 0, FRIENDS_LIST = 1, REQUESTS_LIST = 2 };

    static constexpr int kBack = 4;
    /// The owner then reads `gameID`.
    static constexpr int kJoin = 5;

    FriendsPopup();

    /// Selects the tab and fetches its list; the rows change when the answer comes.
    void setMode(Mode mode);

    /// The table of the friend whom the user wants to join.
    int gameID = 0;

private:
    enum class Tag { LinkFacebook = 1001, PlayerCard };

    void setUpTableView();
    void fillRow(FriendPlayerSprite& row, const Player& player);
    const std::vector<Player>& players() const;

    void onToggleButton(std::size_t tab) override;
    void onActionButton() override;
    void onPlayerSpriteButton(FriendPlayerSprite::Choice choice, const Player& player);

    void performGetFriends();
    void performGetRequests();
    void fetchList(std::string_view event, std::function<void()> send);
    void performAccept(int id);
    void performReject(int id);

    Mode mode_ = Mode::FRIENDS_LIST;
    TabBar* tabs_;
    engine::TableView* tableView_ = nullptr;
};

}  // namespace sanvoria
