#pragma once

#include "game/table_client/chinese_poker_player_session.h"
#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// The seated user's picture if he has one, or else the seat's own numbered avatar.
inline void showSeatAvatar(AvatarView& avatar, const ChinesePokerPlayerSession& seat) {
    if (seat.user.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        avatar.setAvatarIndex(seat.avatar_index);
    } else {
        avatar.setPlayer(seat.user);
    }
}

}  // namespace sanvoria
