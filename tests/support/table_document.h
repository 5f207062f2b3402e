#pragma once

#include <string>

#include "game/table_client/chinese_poker_game.h"

namespace support {

/// A table as the game service would describe it, whole. A seat with a `user_id` of 0 has no user object.
std::string tableDocument(const sanvoria::ChinesePokerGame& table);

/// A seat taken by "Player <id>" with 1000 chips, who holds thirteen cards.
sanvoria::ChinesePokerPlayerSession takenSeat(int userID);

}  // namespace support
