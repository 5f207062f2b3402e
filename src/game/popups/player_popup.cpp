#include "game/popups/player_popup.h"

#include "game/core/player_manager.h"
#include "game/core/translation.h"
#include "game/web/web_player_manager.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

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
    addPicture(translatedPicture("balance_title.png"), {.at = {0, 20}});
    addFriendItem_ = &addButton({.faces = buttonFacesWithDisabled("add_friend"),
                                 .onPress = [this] { performRequestFriend(); },
                                 .sound = nullptr,
                                 .placement = {.at = {0, -175}}});
    nameLabel_ = &addLabel(
        "", {.font = kBoldFont, .size = 36, .box = {370, 45}, .verticalAlign = engine::VerticalAlign::Top},
        {.at = {0, 150}});
    balanceLabel_ =
        &addLabel("", {.font = "fonts/buy_in_balance.fnt", .box = {kListWidth, 42}}, {.at = {0, -20}});
    avatar_ = &add<AvatarView>({.at = {0, 260}}, 140);
}

void PlayerPopup::setPlayer(const Player& player) {
    playerID_ = player.player_id;
    nameLabel_->setText(player.name);
    balanceLabel_->setText(Utils::convertToDollar(player.balance));
    playerID_ == 0 ? avatar_->setAvatarIndex(AvatarView::kNoAvatar) : avatar_->setPlayer(player);
    addFriendItem_->setEnabled(canBefriend(playerID_));
}

void PlayerPopup::performRequestFriend() {
    addFriendItem_->setEnabled(false);
    request(WebPlayerManager::ON_REQUEST_SENT,
            {.send = [this] { WebPlayerManager::getInstance().sendRequest(playerID_); }});
}

}  // namespace sanvoria
