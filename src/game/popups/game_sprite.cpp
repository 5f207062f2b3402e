/*
 * Lays out the label, the avatars and the button once; `setGameInfo` then refills them for any
 * table. Entering is left to the callback, and a press without one does nothing.
 */
#include "game/popups/game_sprite.h"

#include "base/format.h"

namespace sanvoria {
namespace {

/// From the row's centre.
constexpr struct GameRowLayout {
    engine::Point id{-238, -6};
    engine::Size idBox{76, 36};
    /// The players' avatars side by side, the first one here.
    engine::Point firstAvatar{-150, 0};
    int avatarSide = 90;
    // Leaves a gap of 4 between avatars: their centres are at -150, -56, 38 and so on.
    float avatarPitch = 94;
    engine::Point enter{226, 0};
} kLayout{};

}  // namespace

GameSprite::GameSprite() {
    idLabel_ = &addLabel("", {.font = kBoldFont, .size = 30, .box = kLayout.idBox, .color = kLemon},
                         {.at = kLayout.id});
    addDivider();
    engine::Point at = kLayout.firstAvatar;
    for (AvatarView*& avatar : avatars_) {
        avatar = &add<AvatarView>({.at = at}, kLayout.avatarSide);
        at.x += kLayout.avatarPitch;
    }
    addButton({.faces = buttonFaces("enter"),
               .onPress =
                   [this] {
                       if (onEnter_) onEnter_();
                   },
               .placement = {.at = kLayout.enter}});
}

void GameSprite::setGameInfo(const ChinesePokerGame& game) {
    // Pads short ids with zeros: 7 becomes "0007".
    idLabel_->setText(base::format("%04d", game.id));
    const auto& seats = game.chinese_poker_player_sessions;
    for (std::size_t seat = 0; seat < avatars_.size(); ++seat) {
        // A seat missing from the game gets a default player, which replaces whoever the row
        // showed there before.
        avatars_[seat]->setPlayer(seat < seats.size() ? seats[seat].user : Player());
    }
}

}  // namespace sanvoria
