#include <algorithm>
#include <array>

#include "rules/poker.h"
#include "rules/tally.h"

namespace poker {
namespace {

using enum PokerHand;

/// The type that equal numbers alone give a hand. Each pattern has its own count of matching couples.
PokerHand patternOf(const Tally& tally) {
    static constexpr std::array kByMatches{ZITCH,           ONE_PAIR,   TWO_PAIRS,
                                           THREE_OF_A_KIND, FULL_HOUSE, FOUR_OF_A_KIND};
    return kByMatches[std::min<std::size_t>(tally.matches(), kByMatches.size() - 1)];
}

PokerHand patternOfFive(Cards cards) {
    return patternOf(Tally(take<kHandSize>(cards)));
}

}  // namespace

PokerHand Poker::calculateHandBy3Cards(Cards cards) {
    return patternOf(Tally(take<kFrontSize>(cards)));
}

PokerHand Poker::calculateHandBy5Cards(Cards cards) {
    const auto hand = take<kHandSize>(cards);
    const Tally tally(hand);
    const bool flush = isOneSuit(hand);
    if (tally.isRun(kHandSize)) return flush ? STRAIGHT_FLUSH : STRAIGHT;
    return flush ? FLUSH : patternOf(tally);
}

std::vector<PokerHand> Poker::pokerHandsFromCards(Cards arrangement) {
    return {calculateHandBy3Cards(frontOf(arrangement)), calculateHandBy5Cards(middleOf(arrangement)),
            calculateHandBy5Cards(backOf(arrangement))};
}

bool Poker::isFlush(Cards cards) {
    return isOneSuit(take<kHandSize>(cards));
}

bool Poker::isStraight(Cards cards) {
    return Tally(take<kHandSize>(cards)).isRun(kHandSize);
}

bool Poker::isFourOfAKind(Cards cards) {
    return patternOfFive(cards) == FOUR_OF_A_KIND;
}

bool Poker::isFullHouse(Cards cards) {
    return patternOfFive(cards) == FULL_HOUSE;
}

bool Poker::isThreeOfAKind(Cards cards) {
    return patternOfFive(cards) >= THREE_OF_A_KIND;
}

bool Poker::isTwoPairs(Cards cards) {
    const PokerHand pattern = patternOfFive(cards);
    return pattern >= TWO_PAIRS && pattern != THREE_OF_A_KIND;
}

bool Poker::isPair(Cards cards) {
    return patternOfFive(cards) >= ONE_PAIR;
}

bool Poker::is3Straight(Cards cards) {
    return Tally(take<kFrontSize>(cards)).isRun(kFrontSize);
}

bool Poker::isPair3(Cards cards) {
    return calculateHandBy3Cards(cards) >= ONE_PAIR;
}

}  // namespace poker
