/*
 * Names the type of a hand and tests hands for single features, working each answer out from a
 * `RankSets` of the first three or five cards. Most tests for equal ranks accept stronger patterns
 * too, by comparing places in the order of `PokerHand`.
 */
#include "rules/poker.h"
#include "rules/rank_sets.h"

namespace poker {
namespace {

using enum PokerHand;

PokerHand patternOfFive(Cards cards) {
    return RankSets(take<kHandSize>(cards)).pattern();
}

}  // namespace

PokerHand Poker::calculateHandBy3Cards(Cards cards) {
    return RankSets(take<kFrontSize>(cards)).pattern();
}

PokerHand Poker::calculateHandBy5Cards(Cards cards) {
    return RankSets(take<kHandSize>(cards)).handType();
}

std::vector<PokerHand> Poker::pokerHandsFromCards(Cards arrangement) {
    return {calculateHandBy3Cards(frontOf(arrangement)), calculateHandBy5Cards(middleOf(arrangement)),
            calculateHandBy5Cards(backOf(arrangement))};
}

bool Poker::isFlush(Cards cards) {
    return RankSets(take<kHandSize>(cards)).isOneSuit();
}

bool Poker::isStraight(Cards cards) {
    return RankSets(take<kHandSize>(cards)).isRun(kHandSize);
}

bool Poker::isFourOfAKind(Cards cards) {
    return patternOfFive(cards) == FOUR_OF_A_KIND;
}

bool Poker::isFullHouse(Cards cards) {
    return patternOfFive(cards) == FULL_HOUSE;
}

// A full house and a four contain three equal cards and rank higher, so `>=` admits them.
bool Poker::isThreeOfAKind(Cards cards) {
    return patternOfFive(cards) >= THREE_OF_A_KIND;
}

bool Poker::isTwoPairs(Cards cards) {
    const PokerHand pattern = patternOfFive(cards);
    // Three of a kind ranks above two pairs but holds only one, so it is left out; a full house
    // and a four stay in.
    return pattern >= TWO_PAIRS && pattern != THREE_OF_A_KIND;
}

bool Poker::isPair(Cards cards) {
    return patternOfFive(cards) >= ONE_PAIR;
}

bool Poker::is3Straight(Cards cards) {
    return RankSets(take<kFrontSize>(cards)).isRun(kFrontSize);
}

bool Poker::isPair3(Cards cards) {
    return calculateHandBy3Cards(cards) >= ONE_PAIR;
}

}  // namespace poker
