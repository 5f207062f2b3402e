#include <array>

#include "rules/poker.h"
#include "rules/strength.h"

namespace poker {
namespace {

/// The points that a hand wins, by the winner's type: ZITCH, ONE_PAIR, TWO_PAIRS, THREE_OF_A_KIND, STRAIGHT,
/// FLUSH, FULL_HOUSE, FOUR_OF_A_KIND, STRAIGHT_FLUSH. Read from a table, as the winner's type cannot be
/// foreseen.
using Points = std::array<int, kPokerHandCount>;
constexpr Points kFrontPoints{1, 1, 1, 3, 1, 1, 1, 1, 1};
constexpr Points kMiddlePoints{1, 1, 1, 1, 1, 1, 2, 8, 10};
constexpr Points kBackPoints{1, 1, 1, 1, 1, 1, 1, 4, 5};

/// Negative when the first wins, which it does on a tie.
int award(int comparison, const Points& points, Strength first, Strength second) {
    const int won = points[static_cast<std::size_t>(second.type())];
    const int lost = -points[static_cast<std::size_t>(first.type())];
    return comparison == kSecondWins ? won : lost;
}

int handAward(Cards first, Cards second, StraightRanking ranking, const Points& points) {
    const Strength a = Strength::ofHand(take<kHandSize>(first), ranking);
    const Strength b = Strength::ofHand(take<kHandSize>(second), ranking);
    return award(compareHands(a, b), points, a, b);
}

}  // namespace

int Poker::compareHead(Cards first, Cards second) {
    const Strength a = Strength::ofFront(take<kFrontSize>(first));
    const Strength b = Strength::ofFront(take<kFrontSize>(second));
    return award(compareFronts(a, b), kFrontPoints, a, b);
}

int Poker::compareMiddle(Cards first, Cards second, StraightRanking ranking) {
    return handAward(first, second, ranking, kMiddlePoints);
}

int Poker::compareTail(Cards first, Cards second, StraightRanking ranking) {
    return handAward(first, second, ranking, kBackPoints);
}

Poker::ArrangementPoints Poker::compareAll(Cards first, Cards second, StraightRanking ranking) {
    return {{compareHead(frontOf(first), frontOf(second)),
             compareMiddle(middleOf(first), middleOf(second), ranking),
             compareTail(backOf(first), backOf(second), ranking)}};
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
