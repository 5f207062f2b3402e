#pragma once

#include "game/widgets/avatar_view.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// Another player's card, from which the user can ask to be friends, once.
class PlayerPopup : public Popup {
public:
    PlayerPopup();

    void setPlayer(const Player& player);

private:
    void performRequestFriend();

    int playerID_ = 0;
    engine::MenuItem* addFriendItem_;
    engine::Label* nameLabel_;
    engine::Label* balanceLabel_;
    AvatarView* avatar_;
};

}  // namespace sanvoria
