#include "rules/poker.h"
#include "rules/strength.h"

namespace poker {
namespace {

using enum PokerHand;

int frontPoints(Strength winner) {
    return winner.type() == THREE_OF_A_KIND ? 3 : 1;
}

int middlePoints(Strength winner) {
    switch (winner.type()) {
        case FULL_HOUSE: return 2;
        case FOUR_OF_A_KIND: return 8;
        case STRAIGHT_FLUSH: return 10;
        default: return 1;
    }
}

int backPoints(Strength winner) {
    switch (winner.type()) {
        case FOUR_OF_A_KIND: return 4;
        case STRAIGHT_FLUSH: return 5;
        default: return 1;
    }
}

int award(int comparison, int (*pointsOf)(Strength winner), Strength first, Strength second) {
    return comparison == kSecondWins ? pointsOf(second) : -pointsOf(first);
}

int handAward(Cards first, Cards second, StraightRanking ranking, int (*pointsOf)(Strength winner)) {
    const Strength a = Strength::ofHand(take<kHandSize>(first));
    const Strength b = Strength::ofHand(take<kHandSize>(second));
    return award(compareHands(a, b, ranking), pointsOf, a, b);
}

}  // namespace

int Poker::compareHead(Cards first, Cards second) {
    const Strength a = Strength::ofFront(take<kFrontSize>(first));
    const Strength b = Strength::ofFront(take<kFrontSize>(second));
    return award(compareFronts(a, b), frontPoints, a, b);
}

int Poker::compareMiddle(Cards first, Cards second, StraightRanking ranking) {
    return handAward(first, second, ranking, middlePoints);
}

int Poker::compareTail(Cards first, Cards second, StraightRanking ranking) {
    return handAward(first, second, ranking, backPoints);
}

std::vector<int> Poker::compareAll(Cards first, Cards second, StraightRanking ranking) {
    return {compareHead(frontOf(first), frontOf(second)),
            compareMiddle(middleOf(first), middleOf(second), ranking),
            compareTail(backOf(first), backOf(second), ranking)};
}

int Poker::getNaturalPoint(NaturalType type) {
    using enum NaturalType;
    switch (type) {
        case THREE_STRAIGHTS:
        case THREE_FLUSHES:
        case SIX_PAIRS:
        case NO_FACE_CARDS:
        case TWELVE_RED_BLACK_CARDS: return 3;
        case THIRTEEN_UNIQUE_CARDS: return 13;
        case THIRTEEN_UNIQUE_CARDS_SAME_SUIT: return 99;
        default: return 1;
    }
}

}  // namespace poker
