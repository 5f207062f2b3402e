/*
 * Compares hands and reports the result from the first hand's side. The methods for a single type
 * take that type for granted, reduce each hand to a value with the deciding rank first, and mostly
 * let `higherWins` turn two such values into a result. The general ones build a `Strength` for
 * each hand, which carries its type as well. The tracing helpers only print, and only while
 * diagnostics are enabled.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <utility>

#include "base/diagnostics.h"
#include "rules/poker.h"
#include "rules/strength.h"
#include "rules/tally.h"

namespace poker {
namespace {

using enum PokerHand;

// Needs only `==` and `<`, so it serves numbers, enumerators, pairs and tuples; the last two are
// decided by their first differing member.
template <class Value>
int higherWins(const Value& first, const Value& second) {
    if (first == second) return kTie;
    return second < first ? kFirstWins : kSecondWins;
}

/// Compares two five-card hands by what `valueOf` makes of each.
int compareBy(auto valueOf, Cards first, Cards second) {
    return higherWins(valueOf(take<kHandSize>(first)), valueOf(take<kHandSize>(second)));
}

using ThreeRanks = std::array<int, kFrontSize>;

// The middle rank is what remains of the sum: 4, 9 and 7 add up to 20, and taking away 4 and 9
// leaves 7. This holds for equal ranks too.
ThreeRanks highestFirst(int number1, int number2, int number3) {
    const int a = aceHigh(number1), b = aceHigh(number2), c = aceHigh(number3);
    const auto [lowest, highest] = std::minmax({a, b, c});
    return {highest, a + b + c - lowest - highest, lowest};
}

ThreeRanks ranksOfFront(Cards cards) {
    const auto front = take<kFrontSize>(cards);
    return highestFirst(Poker::getNumber(front[0]), Poker::getNumber(front[1]), Poker::getNumber(front[2]));
}

void traceSingles(int result) {
    if (base::Diagnostics::enabled()) std::printf("three card zitch: %d\n", result);
}

// Never gives `kTie`, since equal singles satisfy `>=`. Arrays compare from their first element
// on, so both must be sorted highest first.
int compareSingles(const ThreeRanks& first, const ThreeRanks& second) {
    const int result = first >= second ? kFirstWins : kSecondWins;
    traceSingles(result);
    return result;
}

struct PairHand {
    int pair;
    ThreeRanks singles;
};

PairHand pairHandOf(Cards cards) {
    const auto [pair, singles] = Poker::readPair(take<kHandSize>(cards));
    return {aceHigh(pair), highestFirst(singles[0], singles[1], singles[2])};
}

int rankOfThree(Cards hand) {
    int three = 0;
    Poker::getThreeOfAKind(hand, three);
    return aceHigh(three);
}

// Expects a straight, so an Ace beside a King means 10-J-Q-K-A. Otherwise the highest number
// decides, and there the Ace counts 1: A-2-3-4-5 is worth 5, below 2-3-4-5-6 with 6. Under
// `A2345High` it is worth `kHighAce` instead, so the straight with Ace and King moves up by one to
// stay on top.
int straightValue(std::span<const CardCode, kHandSize> hand, StraightRanking ranking) {
    const Tally tally(hand);
    const bool a2345High = ranking == StraightRanking::A2345High;
    if (tally.count(kAce) > 0 && tally.count(kKing) > 0) return a2345High ? kHighAce + 1 : kHighAce;
    if (tally.count(kAce) > 0 && a2345High) return kHighAce;
    return Poker::getNumber(std::ranges::max(hand, {}, Poker::getNumber));
}

void traceFront(const char* stage, Cards front) {
    if (base::Diagnostics::enabled()) std::printf("cards(%s) %d %d %d", stage, front[0], front[1], front[2]);
}

constexpr RankMask withoutLowest(RankMask ranks) {
    return ranks & (ranks - 1);
}

/// The diagnostics show a high-card front before and after it is sorted.
int compareFrontToMiddleTraced(Cards front, Strength frontStrength, Strength middle) {
    if (base::Diagnostics::enabled() && frontStrength.type() == ZITCH && middle.type() == ZITCH) {
        // Sorts a copy, so the caller's front keeps its order; the result below comes from the
        // strengths alone.
        CardList sorted(front.begin(), front.begin() + kFrontSize);
        traceFront("A", sorted);
        Poker::arrangeByNumberBigFirst(sorted);
        traceFront("B", sorted);
    }
    return compareFrontToMiddle(frontStrength, middle);
}

}  // namespace

int Poker::compare(Cards first, Cards second, StraightRanking ranking) {
    return compareHands(Strength::ofHand(take<kHandSize>(first), ranking),
                        Strength::ofHand(take<kHandSize>(second), ranking));
}

int Poker::compareFlush(Cards first, Cards second) {
    return compareBy([](auto hand) { return Tally(hand).highCardValue(); }, first, second);
}

int Poker::comparePair(Cards first, Cards second) {
    const PairHand a = pairHandOf(first);
    const PairHand b = pairHandOf(second);
    return a.pair != b.pair ? higherWins(a.pair, b.pair) : compareSingles(a.singles, b.singles);
}

int Poker::compareTwoPairs(Cards first, Cards second) {
    const auto pairsThenKicker = [](Cards hand) {
        const auto [pair1, pair2, kicker] = readTwoPairs(hand);
        // Given a list, `std::minmax` returns values, not references to the temporaries. 4-4-9-9-K
        // becomes (9, 4, 13).
        const auto [lower, higher] = std::minmax({aceHigh(pair1), aceHigh(pair2)});
        return std::tuple(higher, lower, aceHigh(kicker));
    };
    return compareBy(pairsThenKicker, first, second);
}

// Only the rank of the three counts; hands with equal threes tie whatever their other cards.
int Poker::compareThreeOfAKind(Cards first, Cards second) {
    return compareBy(rankOfThree, first, second);
}

int Poker::compareFullHouse(Cards first, Cards second) {
    const auto rankOfHouse = [](Cards hand) { return aceHigh(readFullHouse(hand).group); };
    return compareBy(rankOfHouse, first, second);
}

int Poker::compareFourOfAKind(Cards first, Cards second) {
    const auto rankOfFour = [](Cards hand) { return aceHigh(readFourOfAKind(hand).group); };
    return compareBy(rankOfFour, first, second);
}

int Poker::compareStraightFlush(Cards first, Cards second, StraightRanking ranking) {
    return compareBy([ranking](auto hand) { return straightValue(hand, ranking); }, first, second);
}

int Poker::compareThreeCardZitch(Cards first, Cards second) {
    return compareSingles(ranksOfFront(first), ranksOfFront(second));
}

int Poker::compare3(Cards first, Cards second) {
    return compareFronts(Strength::ofFront(take<kFrontSize>(first)),
                         Strength::ofFront(take<kFrontSize>(second)));
}

int Poker::compare3And5(Cards front, Cards middle) {
    return compareFrontToMiddleTraced(front, Strength::ofFront(take<kFrontSize>(front)),
                                      Strength::ofHand(take<kHandSize>(middle)));
}

bool Poker::isMisSet(Cards arrangement, StraightRanking ranking) {
    const Strength middle = Strength::ofHand(take<kHandSize>(middleOf(arrangement)), ranking);
    const Strength back = Strength::ofHand(take<kHandSize>(backOf(arrangement)), ranking);
    // Only a win breaks the order; neighbouring hands may tie. The front is not compared once the
    // middle beats the back.
    return compareHands(middle, back) == kFirstWins ||
           compareFrontToMiddleTraced(frontOf(arrangement), Strength::ofFront(take<kFrontSize>(arrangement)),
                                      middle) == kFirstWins;
}

void traceHands(Strength first, Strength second, int result) {
    // Two hands of one pair are left to their singles.
    if (first.type() == ONE_PAIR && second.type() == ONE_PAIR && first.groups() == second.groups())
        traceSingles(result);
}

void traceFronts(Strength first, Strength second, int result) {
    if (first.type() == ZITCH && second.type() == ZITCH) traceSingles(result);
}

int compareFrontToMiddle(Strength front, Strength middle) {
    // Relies on `PokerHand` listing the types from weakest to strongest.
    if (front.type() != middle.type()) return higherWins(front.type(), middle.type());
    switch (front.type()) {
        case ONE_PAIR: {
            const auto highestSingle = [](Strength hand) {
                return highestRank(hand.ranks() & ~hand.groups());
            };
            // The front has one single, so only the highest of the middle's three is set against
            // it. Equal pairs with equal singles tie.
            return higherWins(std::pair(front.groups(), highestSingle(front)),
                              std::pair(middle.groups(), highestSingle(middle)));
        }
        case THREE_OF_A_KIND: return front.groups() > middle.groups() ? kFirstWins : kSecondWins;
        // Five high cards lose their two lowest, which leaves three to match the front. As
        // integers, the masks are decided by the highest bit that differs: K-9-4 loses to
        // K-9-7-3-2, reduced to K-9-7, while a front of K-9-7 would tie.
        default: return higherWins(front.ranks(), withoutLowest(withoutLowest(middle.ranks())));
    }
}

}  // namespace poker
