#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <utility>

#include "base/diagnostics.h"
#include "rules/poker.h"
#include "rules/tally.h"

namespace poker {
namespace {

using enum PokerHand;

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

ThreeRanks highestFirst(int number1, int number2, int number3) {
    const int a = aceHigh(number1), b = aceHigh(number2), c = aceHigh(number3);
    const auto [lowest, highest] = std::minmax({a, b, c});
    return {highest, a + b + c - lowest - highest, lowest};
}

ThreeRanks ranksOfFront(Cards cards) {
    const auto front = take<kFrontSize>(cards);
    return highestFirst(Poker::getNumber(front[0]), Poker::getNumber(front[1]), Poker::getNumber(front[2]));
}

int compareSingles(const ThreeRanks& first, const ThreeRanks& second) {
    const int result = first >= second ? kFirstWins : kSecondWins;
    if (base::Diagnostics::enabled()) std::printf("three card zitch: %d\n", result);
    return result;
}

struct PairHand {
    int pair;
    ThreeRanks singles;
};

PairHand readPair(Cards cards) {
    int pair = 0, single1 = 0, single2 = 0, single3 = 0;
    Poker::getPair(take<kHandSize>(cards), pair, single1, single2, single3);
    return {aceHigh(pair), highestFirst(single1, single2, single3)};
}

/// The ranks of the pair and of the single.
std::pair<int, int> readFrontPair(Cards front) {
    int pair = 0, single = 0;
    Poker::getPair3(front, pair, single);
    return {aceHigh(pair), aceHigh(single)};
}

int rankOfThree(Cards hand) {
    int three = 0;
    Poker::getThreeOfAKind(hand, three);
    return aceHigh(three);
}

/// Equal threes cannot come from one deck.
int compareFrontThree(Cards front, int otherRank) {
    return Card(front[0]).rank() > otherRank ? kFirstWins : kSecondWins;
}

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

int compareHighCards3And5(Cards front, Cards middle) {
    CardList sortedFront(front.begin(), front.end());
    CardList sortedMiddle(middle.begin(), middle.end());
    traceFront("A", sortedFront);
    Poker::arrangeByNumberBigFirst(sortedFront);
    Poker::arrangeByNumberBigFirst(sortedMiddle);
    traceFront("B", sortedFront);
    return higherWins(ranksOfFront(sortedFront), ranksOfFront(sortedMiddle));
}

}  // namespace

int Poker::compare(Cards first, Cards second, StraightRanking ranking) {
    const PokerHand type = calculateHandBy5Cards(first);
    if (const int byType = higherWins(type, calculateHandBy5Cards(second)); byType != kTie) return byType;

    switch (type) {
        case ONE_PAIR: return comparePair(first, second);
        case TWO_PAIRS: return compareTwoPairs(first, second);
        case THREE_OF_A_KIND: return compareThreeOfAKind(first, second);
        case FULL_HOUSE: return compareFullHouse(first, second);
        case FOUR_OF_A_KIND: return compareFourOfAKind(first, second);
        case STRAIGHT:
        case STRAIGHT_FLUSH: return compareStraightFlush(first, second, ranking);
        default: return compareFlush(first, second);
    }
}

int Poker::compareFlush(Cards first, Cards second) {
    return compareBy([](auto hand) { return Tally(hand).highCardValue(); }, first, second);
}

int Poker::comparePair(Cards first, Cards second) {
    const PairHand a = readPair(first);
    const PairHand b = readPair(second);
    return a.pair != b.pair ? higherWins(a.pair, b.pair) : compareSingles(a.singles, b.singles);
}

int Poker::compareTwoPairs(Cards first, Cards second) {
    const auto pairsThenKicker = [](Cards hand) {
        int pair1 = 0, pair2 = 0, kicker = 0;
        getTwoPairs(hand, pair1, pair2, kicker);
        const auto [lower, higher] = std::minmax({aceHigh(pair1), aceHigh(pair2)});
        return std::tuple(higher, lower, aceHigh(kicker));
    };
    return compareBy(pairsThenKicker, first, second);
}

int Poker::compareThreeOfAKind(Cards first, Cards second) {
    return compareBy(rankOfThree, first, second);
}

int Poker::compareFullHouse(Cards first, Cards second) {
    const auto rankOfHouse = [](Cards hand) {
        int three = 0, pair = 0;
        getFullHouse(hand, three, pair);
        return aceHigh(three);
    };
    return compareBy(rankOfHouse, first, second);
}

int Poker::compareFourOfAKind(Cards first, Cards second) {
    const auto rankOfFour = [](Cards hand) {
        int four = 0, kicker = 0;
        getFourOfAKind(hand, four, kicker);
        return aceHigh(four);
    };
    return compareBy(rankOfFour, first, second);
}

int Poker::compareStraightFlush(Cards first, Cards second, StraightRanking ranking) {
    return compareBy([ranking](auto hand) { return straightValue(hand, ranking); }, first, second);
}

int Poker::compareThreeCardZitch(Cards first, Cards second) {
    return compareSingles(ranksOfFront(first), ranksOfFront(second));
}

int Poker::compare3(Cards first, Cards second) {
    const PokerHand type = calculateHandBy3Cards(first);
    if (const int byType = higherWins(type, calculateHandBy3Cards(second)); byType != kTie) return byType;

    switch (type) {
        case ONE_PAIR: return higherWins(readFrontPair(first), readFrontPair(second));
        case THREE_OF_A_KIND: return compareFrontThree(first, getNumberAEqual14(second[0]));
        default: return compareThreeCardZitch(first, second);
    }
}

int Poker::compare3And5(Cards front, Cards middle) {
    const PokerHand type = calculateHandBy3Cards(front);
    if (const int byType = higherWins(type, calculateHandBy5Cards(middle)); byType != kTie) return byType;

    switch (type) {
        case ONE_PAIR: {
            const PairHand behind = readPair(middle);
            return higherWins(readFrontPair(front), {behind.pair, behind.singles.front()});
        }
        case THREE_OF_A_KIND: return compareFrontThree(front, rankOfThree(middle));
        default: return compareHighCards3And5(front.first(kFrontSize), middle.first(kHandSize));
    }
}

bool Poker::isMisSet(Cards arrangement, StraightRanking ranking) {
    return compare(middleOf(arrangement), backOf(arrangement), ranking) == kFirstWins ||
           compare3And5(frontOf(arrangement), middleOf(arrangement)) == kFirstWins;
}

}  // namespace poker
