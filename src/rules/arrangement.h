#pragma once

#include "rules/card.h"

// An arrangement is a list of thirteen cards: the front hand, the middle hand, the back hand.

namespace poker {

inline constexpr std::size_t kFrontSize = 3;
inline constexpr std::size_t kHandSize = 5;
inline constexpr std::size_t kArrangementSize = kFrontSize + 2 * kHandSize;

constexpr Cards frontOf(Cards arrangement) {
    return take<kFrontSize>(arrangement);
}

constexpr Cards middleOf(Cards arrangement) {
    return take<kHandSize>(arrangement, kFrontSize);
}

constexpr Cards backOf(Cards arrangement) {
    return take<kHandSize>(arrangement, kFrontSize + kHandSize);
}

/// Whether these are thirteen different cards of the deck.
constexpr bool isThirteenCards(Cards cards) {
    std::uint64_t seen = 0;
    for (const CardCode code : cards) {
        if (!isCardCode(code) || (seen >> code & 1) != 0) return false;
        seen |= std::uint64_t{1} << code;
    }
    return cards.size() == kArrangementSize;
}

}  // namespace poker
