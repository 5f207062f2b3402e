/*
 * Puts cards into display order, each method starting from the same ascending sort, which leaves
 * the Ace last.
 */
#include <algorithm>

#include "rules/poker.h"

namespace poker {

void Poker::arrange(CardList& cards, PokerHand hand) {
    if (hand == PokerHand::STRAIGHT || hand == PokerHand::STRAIGHT_FLUSH) {
        arrangeStraight(cards);
    } else {
        arrangeByNumberSmallFirst(cards);
    }
}

void Poker::arrange3(CardList& cards, PokerHand) {
    arrangeByNumberSmallFirst(cards);
}

void Poker::arrangeStraight(CardList& cards) {
    arrangeByNumberSmallFirst(cards);
    const auto hand = take<kHandSize>(cards);
    // In a sorted straight, a 2 in front and an Ace in fifth place can only be 2-3-4-5-A. Moving
    // the fifth card to the front gives A-2-3-4-5.
    if (getNumber(hand.front()) == 2 && getNumber(hand.back()) == kAce) {
        std::rotate(cards.begin(), cards.begin() + kHandSize - 1, cards.begin() + kHandSize);
    }
}

void Poker::arrangeByNumberSmallFirst(CardList& cards) {
    std::ranges::sort(cards, Card::before, [](CardCode code) { return Card(code); });
}

void Poker::arrangeByNumberBigFirst(CardList& cards) {
    arrangeByNumberSmallFirst(cards);
    std::ranges::reverse(cards);
}

CardList Poker::sort(CardList cards) {
    arrangeByNumberSmallFirst(cards);
    return cards;
}

}  // namespace poker
