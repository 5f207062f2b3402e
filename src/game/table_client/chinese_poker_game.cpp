/*
 * Looks up a table's seats and names its states. Positions and states can come from the service
 * with unexpected values, so a lookup answers with null or an empty string instead of reading past
 * an array.
 */
#include "game/table_client/chinese_poker_game.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sanvoria {

ChinesePokerPlayerSession* ChinesePokerGame::seatAt(int position) {
    // Casting const away is sound because this object is not const; the range check stays in one
    // place.
    return const_cast<ChinesePokerPlayerSession*>(std::as_const(*this).seatAt(position));
}

const ChinesePokerPlayerSession* ChinesePokerGame::seatAt(int position) const {
    if (position < 0 || position >= std::ssize(chinese_poker_player_sessions)) return nullptr;
    return &chinese_poker_player_sessions[position];
}

bool ChinesePokerGame::isFull() const {
    return std::ranges::count_if(chinese_poker_player_sessions,
                                 [](const auto& seat) { return seat.user_id != 0; }) == kSeats;
}

std::string ChinesePokerGame::stateNameFromState(State state) {
    // The state's value is the index, so the order must follow TableState.
    static constexpr std::array kNames = {
        "UNDEFINED",   "WAIT_START",    "START",        "WAIT_PLAYER",     "WAIT_OTHER_PLAYERS", "SHUFFLE",
        "WAIT_BET",    "SET_UP_CARD",   "CLOSE_BANKER", "OPEN_BANKER",     "OPEN_PLAYER",        "COMPARE",
        "SHOW_RESULT", "SETTLE_AMOUNT", "GAME_OVER",    "WAIT_ALL_SETTLE",
    };
    // A negative value would turn into a huge index and fail the test below.
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace sanvoria
