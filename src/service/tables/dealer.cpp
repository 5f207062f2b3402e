/*
 * Swaps each place of a full deck, from the last down, with a random one at or below it; the draws
 * go through the virtual `pickBelow`, so an override steers the shuffle.
 */
#include "service/tables/dealer.h"

#include <numeric>
#include <utility>

#include "rules/arrangement.h"
#include "service/accounts/secrets.h"
#include "service/tables/seat.h"

namespace service {

poker::CardList Dealer::shuffle() {
    poker::CardList deck(kSeatCount * poker::kArrangementSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (auto left = static_cast<unsigned>(deck.size()); left > 1; --left) {
        std::swap(deck[left - 1], deck[pickBelow(left)]);
    }
    return deck;
}

unsigned Dealer::pickBelow(unsigned limit) {
    return randomBelow(limit);
}

}  // namespace service
