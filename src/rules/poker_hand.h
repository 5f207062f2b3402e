#pragma once

#include <cstdint>

namespace poker {

/// The type of a hand, weakest first. A front is only ever `ZITCH`, `ONE_PAIR` or `THREE_OF_A_KIND`.
enum class PokerHand : std::int32_t {
    ZITCH = 0,  ///< High card.
    ONE_PAIR = 1,
    TWO_PAIRS = 2,
    THREE_OF_A_KIND = 3,
    STRAIGHT = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    FOUR_OF_A_KIND = 7,
    STRAIGHT_FLUSH = 8,
};

inline constexpr int kPokerHandCount = 9;

}  // namespace poker
