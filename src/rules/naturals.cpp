/*
 * Decides which natural thirteen cards form, trying the candidates from the highest down. The
 * tests for straights, flushes and pairs split the cards into front, middle and back, so they
 * depend on the arrangement; the others look at the cards as one set.
 */
#include <algorithm>
#include <bitset>

#include "rules/poker.h"

namespace poker {

using enum NaturalType;

NaturalType Poker::getNaturalType(Cards arrangement) {
    // The first match is returned, so the order matters: thirteen cards of one suit also form
    // three flushes, and must be recognised before those.
    for (const NaturalType type :
         {THIRTEEN_UNIQUE_CARDS_SAME_SUIT, THIRTEEN_UNIQUE_CARDS, TWELVE_RED_BLACK_CARDS, NO_FACE_CARDS,
          SIX_PAIRS, THREE_FLUSHES, THREE_STRAIGHTS}) {
        if (isNatural(arrangement, type)) return type;
    }
    return NO_NATURAL;
}

bool Poker::isNatural(Cards arrangement, NaturalType type) {
    switch (type) {
        case THREE_STRAIGHTS: return is3Straights(arrangement);
        case THREE_FLUSHES: return is3Flushes(arrangement);
        case SIX_PAIRS: return is6Pairs(arrangement);
        case NO_FACE_CARDS: return isNoFaceCards(arrangement);
        case TWELVE_RED_BLACK_CARDS: return is12RedBlackCards(arrangement);
        case THIRTEEN_UNIQUE_CARDS: return is13UniqueCards(arrangement);
        case THIRTEEN_UNIQUE_CARDS_SAME_SUIT: return is13UniqueCardsSameSuit(arrangement);
        default: return false;
    }
}

bool Poker::is3Straights(Cards arrangement) {
    const Cards cards = take<kArrangementSize>(arrangement);
    return is3Straight(frontOf(cards)) && isStraight(middleOf(cards)) && isStraight(backOf(cards));
}

bool Poker::is3Flushes(Cards arrangement) {
    const Cards cards = take<kArrangementSize>(arrangement);
    return isOneSuit(frontOf(cards)) && isFlush(middleOf(cards)) && isFlush(backOf(cards));
}

bool Poker::is6Pairs(Cards arrangement) {
    const Cards cards = take<kArrangementSize>(arrangement);
    if (!isPair3(frontOf(cards)) || !isTwoPairs(middleOf(cards)) || !isTwoPairs(backOf(cards))) return false;

    // Five pairs stand within the hands; the sixth must be among the three cards left over.
    const int front = readPair3(frontOf(cards)).single;
    // For example, 5-5-8, K-K-3-3-8 and 9-9-2-2-J leave 8, 8 and J, and the two 8s are the sixth
    // pair.
    const int middle = readTwoPairs(middleOf(cards)).kicker;
    const int back = readTwoPairs(backOf(cards)).kicker;
    return front == middle || front == back || middle == back;
}

bool Poker::isNoFaceCards(Cards cards) {
    // The Ace passes, because its number is 1 here, not its high rank.
    return std::ranges::none_of(cards, [](CardCode code) { return getNumber(code) >= kJack; });
}

bool Poker::is12RedBlackCards(Cards cards) {
    const auto red = std::ranges::count(cards, 1, [](CardCode code) { return getCardColor(getSuit(code)); });
    // At most one of thirteen cards may have the other colour: with one red card, the larger count
    // is 13 - 1 = 12.
    return std::max(red, std::ssize(cards) - red) >= 12;
}

bool Poker::is13UniqueCards(Cards cards) {
    std::bitset<kKing + 1> numbers;
    for (const CardCode code : cards) numbers.set(getNumber(code));
    // A repeated number sets the same bit again, so the count falls short of the number of cards.
    // That the list has thirteen cards is up to the caller.
    return numbers.count() == cards.size();
}

bool Poker::is13UniqueCardsSameSuit(Cards cards) {
    if (cards.empty()) throw std::out_of_range("no cards");
    // Thirteen different cards of one suit must have thirteen different numbers, so the suit alone
    // is tested.
    return isOneSuit(cards);
}

}  // namespace poker
