#include "game/popups/game_sprite.h"

#include "base/format.h"

namespace sanvoria {

GameSprite::GameSprite() {
    idLabel_ =
        &addLabel("", {.font = kBoldFont, .size = 30, .box = {76, 36}, .color = kLemon}, {.at = {-238, -6}});
    addDivider();
    engine::Point at{-150, 0};
    for (AvatarView*& avatar : avatars_) {
        avatar = &add<AvatarView>({.at = at}, 90);
        at.x += 94;
    }
    addButton({.faces = buttonFaces("enter"),
               .onPress =
                   [this] {
                       if (onEnter_) onEnter_();
                   },
               .placement = {.at = {226, 0}}});
}

void GameSprite::setGameInfo(const ChinesePokerGame& game) {
    idLabel_->setText(base::format("%04d", game.id));
    const auto& seats = game.chinese_poker_player_sessions;
    for (std::size_t seat = 0; seat < avatars_.size(); ++seat) {
        avatars_[seat]->setPlayer(seat < seats.size() ? seats[seat].user : Player());
    }
}

}  // namespace sanvoria
