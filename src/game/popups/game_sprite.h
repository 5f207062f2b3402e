#pragma once

#include <array>
#include <functional>

#include "game/table_client/chinese_poker_game.h"
#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// One row of the running games: the table's id, who sits there, and a button to enter.
class GameSprite : public Widget {
public:
    static constexpr float kHeight = 114;

    GameSprite();

    void setGameInfo(const ChinesePokerGame& game);
    void setCallbackFunc(std::function<void()> onEnter) { onEnter_ = std::move(onEnter); }

private:
    std::function<void()> onEnter_;
    engine::Label* idLabel_;
    std::array<AvatarView*, ChinesePokerGame::kSeats> avatars_{};
};

}  // namespace sanvoria
