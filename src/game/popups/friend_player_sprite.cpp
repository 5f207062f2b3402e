/*
 * Builds the parts of a row once, with the buttons for both types, and lets `setType` fill them
 * and show the menu that fits. A press goes to the callback together with its `Choice`; the row
 * itself changes nothing.
 */
#include "game/popups/friend_player_sprite.h"

#include "game/core/translation.h"

namespace sanvoria {

namespace {

/// From the row's centre.
constexpr struct FriendRowLayout {
    engine::Point avatar{-227, 0};
    int avatarSide = 90;
    // Half a unit below the row's lower edge, as half of `kHeight` is 57.
    float divider = -57.5F;
    engine::Point name{-3, 24};
    engine::Size nameBox{344, 45};
    engine::Point occupation{85, -44};
    engine::Size occupationBox{370, 45};
    engine::Point presence{219, 26};
    // On the same height as the answers, which is possible because no type shows both menus.
    engine::Point join{-83, -18};
    engine::Point answers{9, -18};
} kLayout{};

}  // namespace

using engine::Align;
using engine::VerticalAlign;

FriendPlayerSprite::FriendPlayerSprite() {
    avatar_ = &add<AvatarView>({.at = kLayout.avatar}, kLayout.avatarSide);
    addDivider(kLayout.divider);
    nameLabel_ = &addLabel("", {kBoldFont, 30, kLayout.nameBox, Align::Left, VerticalAlign::Top},
                           {.at = kLayout.name});
    occupationLabel_ = &addLabel("", {kBoldFont, 24, kLayout.occupationBox, Align::Left, VerticalAlign::Top},
                                 {.at = kLayout.occupation});
    presenceIcon_ = &add<engine::Sprite>({.at = kLayout.presence});
    joinMenu_ = &addRow({choiceButton("join", Choice::Join)}, 0, {.at = kLayout.join});
    requestMenu_ = &addRow({choiceButton("accept", Choice::Accept), choiceButton("reject", Choice::Reject)},
                           kButtonGap, {.at = kLayout.answers});
}

Button FriendPlayerSprite::choiceButton(std::string_view stem, Choice choice) {
    // Through a copy: the owner may fill this row anew from inside the call.
    return {.faces = translatedButtonFaces(stem), .onPress = [this, choice] {
                if (const auto callback = callback_) callback(choice);
            }};
}

// Sets every label, picture and menu each time, so that nothing stays from the player whom the row
// showed before.
void FriendPlayerSprite::setType(Type type, const Player& player) {
    nameLabel_->setText(shownName(player));
    occupationLabel_->setText(shownOccupation(player));
    // Robots are nobody's friends, so their avatar is not among those that a row shows.
    avatar_->setAvatarIndex(player.avatar_index < AvatarView::kAvatarCount ? player.avatar_index
                                                                           : AvatarView::kNoAvatar);
    // Comes after the index, so that `setPlayer` has the last word for a Facebook picture.
    if (player.avatar_mode == Player::AvatarMode::FACEBOOK_AVATAR) avatar_->setPlayer(player);

    presenceIcon_->setFrame(
        translatedPicture(player.status == Player::kOffline ? "offline.png" : "online.png"));
    // A friend who is online but not playing has no table to join, and so gets no button.
    joinMenu_->setVisible(type == Type::FRIEND_ROW && player.status == Player::kPlaying);
    requestMenu_->setVisible(type == Type::REQUEST_ROW);
}

}  // namespace sanvoria
