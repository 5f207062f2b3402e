/*
 * Shows the game's seats as small panels, filled once when the popup opens. The panels get no
 * callback, so pressing them does nothing, and the back button is what reports to the opener.
 */
#include "game/table_screen/widgets/users_sprite.h"

#include <array>

#include "game/table_client/chinese_poker_manager.h"
#include "game/table_screen/widgets/player_sprite.h"

namespace sanvoria {
namespace {

constexpr std::array<engine::Point, ChinesePokerGame::kSeats> kSeatPlaces{
    {{-90, 110}, {90, 110}, {-90, -110}, {90, -110}}};

}  // namespace

UsersSprite::UsersSprite() {
    addFrame();
    const ChinesePokerGame& game = ChinesePokerManager::getInstance().game;
    for (int position = 0; position < ChinesePokerGame::kSeats; ++position) {
        const ChinesePokerPlayerSession& seat = *game.seatAt(position);
        const bool isBanker = position == game.banker_position;

        auto& panel = add<PlayerSprite>({.at = kSeatPlaces[position]});
        panel.setName(seat.name);
        panel.setAvatar(seat);
        // The false turns off the animation; this overload writes the amount in its short form.
        panel.setBalance(seat.balance, false);
        panel.setIsBanker(isBanker);
        // The banker's panel never has a bet set, so its bet label stays hidden as it was created.
        if (!isBanker) panel.setBet(seat.bet);
    }
    addButton({{"back_button_off.png"}, [this] { report(); }, nullptr, {.at = kBottomAt}});
}

}  // namespace sanvoria
