#include "rules/combinations.h"

#include <algorithm>

#include "rules/poker.h"

namespace poker {
namespace {

constexpr std::size_t indexOf(PokerHand type) {
    return static_cast<std::size_t>(type);
}

/// Visits every way to fill `hand` from position `Filled` on with cards in the order in which they stand.
template <std::size_t Filled = 0>
void forEachCombination(Cards cards, Combinations::Hand& hand, const auto& visit) {
    if constexpr (Filled == kHandSize) {
        visit();
    } else {
        for (; cards.size() >= kHandSize - Filled; cards = cards.subspan(1)) {
            hand[Filled] = cards.front();
            forEachCombination<Filled + 1>(cards.subspan(1), hand, visit);
        }
    }
}

}  // namespace

void Combinations::analyse(Cards cards, PokerHand weakestKept) {
    occurs_.reset();
    for (std::vector<Hand>& hands : hands_) hands.clear();

    Hand hand{};
    forEachCombination(cards, hand, [&] {
        const PokerHand type = Poker::calculateHandBy5Cards(hand);
        occurs_.set(indexOf(type));
        if (type >= weakestKept) hands_[indexOf(type)].push_back(hand);
    });
}

bool Combinations::occurs(PokerHand type) const {
    return indexOf(type) < occurs_.size() && occurs_[indexOf(type)];
}

PokerHand Combinations::strongest() const {
    std::size_t index = occurs_.size() - 1;
    while (index > 0 && !occurs_[index]) --index;
    return static_cast<PokerHand>(index);
}

std::span<const Combinations::Hand> Combinations::of(PokerHand type) const {
    if (indexOf(type) >= hands_.size()) return {};
    return hands_[indexOf(type)];
}

void Combinations::add(PokerHand type, Cards cards) {
    Hand hand{};
    std::ranges::copy(take<kHandSize>(cards), hand.begin());
    hands_.at(indexOf(type)).push_back(hand);
}

void Combinations::clear(PokerHand type) {
    hands_.at(indexOf(type)).clear();
}

}  // namespace poker
