#pragma once

#include <array>
#include <cstdint>

#include "game/table_client/chinese_poker_manager.h"
#include "support/table_document.h"

namespace support {

/// Fills the table client's table without a service: Ann (the user, id 101), Ben, Cleo and Dan, with these
/// total wins.
inline sanvoria::ChinesePokerGame& seatFourPlayers(const std::array<std::int64_t, 4>& totalWins = {}) {
    constexpr std::array kNames{"Ann", "Ben", "Cleo", "Dan"};
    auto& table = sanvoria::ChinesePokerManager::getInstance().game;
    for (int position = 0; position < sanvoria::ChinesePokerGame::kSeats; ++position) {
        auto& seat = *table.seatAt(position) = takenSeat(sanvoria::Player::kGuestId + position);
        seat.user.player_id = seat.user_id;
        seat.name = seat.user.name = kNames[position];
        seat.avatar_index = 1 + 7 * position;
        seat.bet = 50 * (position + 1);
        seat.buy_in = 5000;
        seat.balance = seat.buy_in + totalWins[position];
    }
    return table;
}

}  // namespace support
