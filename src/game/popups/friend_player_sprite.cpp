#include "game/popups/friend_player_sprite.h"

#include "game/core/translation.h"

namespace sanvoria {

using engine::Align;
using engine::VerticalAlign;

FriendPlayerSprite::FriendPlayerSprite() {
    avatar_ = &add<AvatarView>({.at = {-227, 0}}, 90);
    addDivider(-57.5F);
    nameLabel_ = &addLabel("", {kBoldFont, 30, {344, 45}, Align::Left, VerticalAlign::Top}, {.at = {-3, 24}});
    occupationLabel_ =
        &addLabel("", {kBoldFont, 24, {370, 45}, Align::Left, VerticalAlign::Top}, {.at = {85, -44}});
    presenceIcon_ = &add<engine::Sprite>({.at = {219, 26}});
    joinMenu_ = &addRow({choiceButton("join", Choice::Join)}, 0, {.at = {-83, -18}});
    requestMenu_ = &addRow({choiceButton("accept", Choice::Accept), choiceButton("reject", Choice::Reject)},
                           10, {.at = {9, -18}});
}

Button FriendPlayerSprite::choiceButton(std::string_view stem, Choice choice) {
    // Through a copy: the owner may fill this row anew from inside the call.
    return {.faces = translatedButtonFaces(stem), .onPress = [this, choice] {
                if (const auto callback = callback_) callback(choice);
            }};
}

void FriendPlayerSprite::setType(Type type, const Player& player) {
    nameLabel_->setText(shownName(player));
    occupationLabel_->setText(shownOccupation(player));
    // Robots are nobody's friends, so their avatar is not among those that a row shows.
    avatar_->setAvatarIndex(player.avatar_index < AvatarView::kAvatarCount ? player.avatar_index
                                                                           : AvatarView::kNoAvatar);
    if (player.avatar_mode == Player::AvatarMode::FACEBOOK_AVATAR) avatar_->setPlayer(player);

    presenceIcon_->setFrame(
        translatedPicture(player.status == Player::kOffline ? "offline.png" : "online.png"));
    joinMenu_->setVisible(type == Type::FRIEND_ROW && player.status == Player::kPlaying);
    requestMenu_->setVisible(type == Type::REQUEST_ROW);
}

}  // namespace sanvoria
