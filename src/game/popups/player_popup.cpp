/*
 * Shows one player's picture, name and balance, with a button that asks him to be friends. The
 * constructor builds the widgets empty, and setPlayer fills them and decides whether the button
 * can be pressed. The id it stores is the one that a later press sends, so the card can be reused
 * by calling setPlayer again.
 */
#include "game/popups/player_popup.h"

#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/web/web_player_manager.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct PlayerCardLayout {
    engine::Point avatar{0, 260};
    int avatarSide = 140;
    engine::Point name{0, 150};
    engine::Size nameBox{370, 45};
    engine::Point balanceTitle{0, 20};
    engine::Point balance{0, -20};
    engine::Size balanceBox{kListWidth, 42};
    engine::Point addFriend{0, -175};
} kLayout{};

// Refuses id 0, the robot, the user himself and anyone who is a friend already.
bool canBefriend(int playerID) {
    return playerID != 0 && playerID != poker::kRobotId &&
           playerID != Session::getInstance().player.player_id &&
           !PlayerManager::getInstance().hasFriend(playerID);
}

}  // namespace

PlayerPopup::PlayerPopup() {
    loadSheets({"player_4444"});
    addFrame();
    addBottomButton();
    addPicture(translatedPicture("balance_title.png"), {.at = kLayout.balanceTitle});
    addFriendItem_ = &addButton({.faces = buttonFacesWithDisabled("add_friend"),
                                 .onPress = [this] { performRequestFriend(); },
                                 .sound = nullptr,
                                 .placement = {.at = kLayout.addFriend}});
    nameLabel_ = &addLabel(
        "",
        {.font = kBoldFont, .size = 36, .box = kLayout.nameBox, .verticalAlign = engine::VerticalAlign::Top},
        {.at = kLayout.name});
    balanceLabel_ = &addLabel("", {.font = "fonts/buy_in_balance.fnt", .box = kLayout.balanceBox},
                              {.at = kLayout.balance});
    avatar_ = &add<AvatarView>({.at = kLayout.avatar}, kLayout.avatarSide);
}

void PlayerPopup::setPlayer(const Player& player) {
    playerID_ = player.player_id;
    nameLabel_->setText(player.name);
    balanceLabel_->setText(Utils::convertToDollar(player.balance));
    // Id 0 gets the empty avatar explicitly, so that a reused card does not keep the picture of
    // the player before.
    playerID_ == 0 ? avatar_->setAvatarIndex(AvatarView::kNoAvatar) : avatar_->setPlayer(player);
    addFriendItem_->setEnabled(canBefriend(playerID_));
}

void PlayerPopup::performRequestFriend() {
    // Disabled before sending, so that a second press cannot repeat the request. In this class
    // only another setPlayer call can enable it again.
    addFriendItem_->setEnabled(false);
    request(WebPlayerManager::ON_REQUEST_SENT,
            {.send = [this] { WebPlayerManager::getInstance().sendRequest(playerID_); }});
}

}  // namespace sanvoria
