#include "rules/poker.h"

namespace poker {
namespace {

using enum PokerHand;

int frontPoints(Cards winner) {
    return Poker::calculateHandBy3Cards(winner) == THREE_OF_A_KIND ? 3 : 1;
}

int middlePoints(Cards winner) {
    switch (Poker::calculateHandBy5Cards(winner)) {
        case FULL_HOUSE: return 2;
        case FOUR_OF_A_KIND: return 8;
        case STRAIGHT_FLUSH: return 10;
        default: return 1;
    }
}

int backPoints(Cards winner) {
    switch (Poker::calculateHandBy5Cards(winner)) {
        case FOUR_OF_A_KIND: return 4;
        case STRAIGHT_FLUSH: return 5;
        default: return 1;
    }
}

int award(int comparison, int (*pointsOf)(Cards winner), Cards first, Cards second) {
    return comparison == kSecondWins ? pointsOf(second) : -pointsOf(first);
}

}  // namespace

int Poker::compareHead(Cards first, Cards second) {
    return award(compare3(first, second), frontPoints, first, second);
}

int Poker::compareMiddle(Cards first, Cards second, StraightRanking ranking) {
    return award(compare(first, second, ranking), middlePoints, first, second);
}

int Poker::compareTail(Cards first, Cards second, StraightRanking ranking) {
    return award(compare(first, second, ranking), backPoints, first, second);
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
