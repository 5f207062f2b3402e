#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "rules/arrangement.h"
#include "rules/poker_hand.h"

namespace poker {

/// The five-card combinations of some cards, filed by type in the order of their positions.
class Combinations {
public:
    using Hand = std::array<CardCode, kHandSize>;

    /// Starts afresh. Types below `weakestKept` are noted as occurring, but their hands are not kept.
    void analyse(Cards cards, PokerHand weakestKept);

    /// Whether the last analysis met the type.
    bool occurs(PokerHand type) const;
    /// The strongest type that occurs, else `ZITCH`.
    PokerHand strongest() const;
    /// Empty for a value that is no type.
    std::span<const Hand> of(PokerHand type) const;

    void add(PokerHand type, Cards cards);
    void clear(PokerHand type);

private:
    std::bitset<kPokerHandCount> occurs_;
    std::array<std::vector<Hand>, kPokerHandCount> hands_;
};

}  // namespace poker
