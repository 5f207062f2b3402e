#include "game/popups/player_top_sprite.h"

#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/web/picture_path.h"

namespace sanvoria {
namespace {

constexpr engine::Point kAvatarAt{-240, -18};
constexpr int kAvatarSide = 122;

constexpr TextStyle lineStyle(std::string_view font, float size = 0) {
    return {font, size, {370, 45}, engine::Align::Left, engine::VerticalAlign::Top};
}

}  // namespace

PlayerTopSprite::PlayerTopSprite() {
    loadSheets({"player_top"});
    addPicture("main_top.png", {.at = {0, 30}});

    avatar_ = &add<AvatarView>({.at = kAvatarAt}, kAvatarSide);
    setAvatarImage(picturePath(AvatarView::kOwnPicture));
    addPicture("picture_cover.png", {.at = kAvatarAt, .z = 1});

    nameLabel_ = &addLabel("", lineStyle(kBoldFont, 32), {.at = {21, 24}});
    balanceLabel_ = &add<AmountLabel>({.at = {81, -30.5F}}, lineStyle("fonts/main_balance.fnt"));

    addButton({.faces = buttonFaces("add"),
               .onPress =
                   [this] {
                       if (callback_) callback_();
                   },
               .placement = {.at = {170, -29}, .size = {52, 52}}});
}

void PlayerTopSprite::setBalance(std::int64_t amount, bool animated) {
    balanceLabel_->setText(
        Utils::convertToLongDollar(amount, false, Session::getInstance().settings.language), animated);
}

void PlayerTopSprite::setAvatarIndex(int index) {
    avatar_->setAvatarIndex(index < AvatarView::kAvatarCount ? index : AvatarView::kNoAvatar);
}

}  // namespace sanvoria
