/*
 * Builds a deck that starts with the queued hands, seat by seat, or passes on the random one when
 * none is queued.
 */
#include "support/stacked_dealer.h"

#include <stdexcept>

#include "rules/arrangement.h"

namespace support {

poker::CardList StackedDealer::shuffle() {
    poker::CardList rest = Dealer::shuffle();
    if (deals_.empty()) return rest;
    auto hands = std::move(deals_.front());
    deals_.pop_front();

    // All stacked cards leave the rest before any hand is filled, so no filler can repeat a later
    // seat's card.
    for (const poker::CardList& hand : hands) {
        for (const poker::CardCode card : hand) {
            if (std::erase(rest, card) == 0) throw std::invalid_argument("a stacked card is not in the deck");
        }
    }
    poker::CardList deck;
    for (poker::CardList& hand : hands) {
        for (; hand.size() < poker::kArrangementSize; rest.pop_back()) hand.push_back(rest.back());
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    return deck;
}

}  // namespace support
