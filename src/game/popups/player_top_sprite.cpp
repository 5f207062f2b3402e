/*
 * Draws the bar with the user's avatar, name and balance, and passes presses of its add button to
 * the owner. Name and balance start empty and the avatar starts as the user's own picture; the
 * owner then pushes new values through the setters.
 */
#include "game/popups/player_top_sprite.h"

#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/web/picture_path.h"

namespace sanvoria {
namespace {

/// From the bar's centre.
constexpr struct TopBarLayout {
    engine::Point background{0, 30};
    engine::Point avatar{-240, -18};
    int avatarSide = 122;
    engine::Size line{370, 45};
    engine::Point name{21, 24};
    engine::Point balance{81, -30.5F};
    engine::Point add{170, -29};
    engine::Size addSize{52, 52};
} kLayout{};

constexpr TextStyle lineStyle(std::string_view font, float size = 0) {
    return {font, size, kLayout.line, engine::Align::Left, engine::VerticalAlign::Top};
}

}  // namespace

PlayerTopSprite::PlayerTopSprite() {
    loadSheets({"player_top"});
    addPicture("main_top.png", {.at = kLayout.background});

    avatar_ = &add<AvatarView>({.at = kLayout.avatar}, kLayout.avatarSide);
    setAvatarImage(picturePath(AvatarView::kOwnPicture));
    // Stands at the avatar's own position, so z 1 is what keeps the cover over whichever picture
    // is set later.
    addPicture("picture_cover.png", {.at = kLayout.avatar, .z = 1});

    nameLabel_ = &addLabel("", lineStyle(kBoldFont, 32), {.at = kLayout.name});
    balanceLabel_ = &add<AmountLabel>({.at = kLayout.balance}, lineStyle("fonts/main_balance.fnt"));

    addButton({.faces = buttonFaces("add"),
               .onPress =
                   [this] {
                       // The callback is empty until the owner sets one, and calling an empty
                       // std::function throws.
                       if (callback_) callback_();
                   },
               .placement = {.at = kLayout.add, .size = kLayout.addSize}});
}

void PlayerTopSprite::setBalance(std::int64_t amount, bool animated) {
    // The language is read at each call, so after a change of language the old wording stays until
    // the balance is set again.
    balanceLabel_->setText(
        Utils::convertToLongDollar(amount, false, Session::getInstance().settings.language), animated);
}

void PlayerTopSprite::setAvatarIndex(int index) {
    // Avatars are numbered from 0, so kAvatarCount itself is already one too many.
    avatar_->setAvatarIndex(index < AvatarView::kAvatarCount ? index : AvatarView::kNoAvatar);
}

}  // namespace sanvoria
