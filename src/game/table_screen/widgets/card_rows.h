#pragma once

#include <array>
#include <optional>

#include "rules/poker.h"

// An arrangement as the table shows it. The cards come from the service, so there may be too few of them, or
// codes that are no card; what cannot be shown is left out.

namespace sanvoria {

/// The places in an arrangement that make up one hand.
struct CardRow {
    std::size_t first;
    std::size_t size;

    constexpr std::size_t end() const { return first + size; }
};

/// Front, middle, back.
inline constexpr std::array<CardRow, 3> kCardRows{{
    {0, poker::kFrontSize},
    {poker::kFrontSize, poker::kHandSize},
    {poker::kFrontSize + poker::kHandSize, poker::kHandSize},
}};

constexpr bool hasCardAt(poker::Cards cards, std::size_t index) {
    return index < cards.size() && poker::isCardCode(cards[index]);
}

/// The hand type of row 0, 1 or 2; none unless the cards are a whole arrangement.
inline std::optional<poker::PokerHand> handOfRow(poker::Cards cards, std::size_t row) {
    if (!poker::isThirteenCards(cards)) return std::nullopt;
    return poker::Poker::pokerHandsFromCards(cards)[row];
}

}  // namespace sanvoria
