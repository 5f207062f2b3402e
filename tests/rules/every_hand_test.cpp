// Every hand of the deck, against the rules written out plainly: sorted numbers for the types, and a list of
// ranks for each type's tie-break.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "base/diagnostics.h"
#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

using enum PokerHand;
using enum StraightRanking;

/// Visits every hand of `Size` different cards of the deck.
template <std::size_t Size>
void forEveryHand(const std::function<void(const std::array<CardCode, Size>&)>& visit) {
    // One array is reused for the whole walk, so a visitor must copy any hand it wants to keep.
    std::array<CardCode, Size> hand{};
    // The lambda receives itself as an argument because it cannot name itself while it is being
    // defined.
    const auto fill = [&](const auto& self, std::size_t filled, CardCode from) -> void {
        if (filled == Size) return visit(hand);
        for (CardCode code = from; code < kDeckSize; ++code) {
            hand[filled] = code;
            // Starting the next place at code + 1 keeps the codes ascending, so a set of cards
            // comes up once and not in each of its orders: 2,598,960 hands of five, 22,100 of
            // three.
            self(self, filled + 1, code + 1);
        }
    };
    fill(fill, 0, 0);
}

/// The ranks (Ace 14) grouped by how often they occur, the largest group first, then the highest rank.
template <std::size_t Size>
std::vector<std::pair<int, int>> groupsOf(const std::array<CardCode, Size>& hand) {
    std::array<int, kHighAce + 1> counts{};
    for (const CardCode code : hand) ++counts[Card(code).rank()];
    std::vector<std::pair<int, int>> groups;
    for (int rank = 2; rank <= kHighAce; ++rank)
        if (counts[rank] > 0) groups.emplace_back(counts[rank], rank);
    // Pairs compare by count and then by rank, so 9 9 4 4 2 becomes (2,9), (2,4), (1,2).
    std::ranges::sort(groups, std::greater());
    return groups;
}

PokerHand plainType(const std::array<CardCode, kHandSize>& hand) {
    std::array<int, kHandSize> s{};
    std::ranges::transform(hand, s.begin(), [](CardCode code) { return Card(code).number(); });
    std::ranges::sort(s);
    const bool flush =
        std::ranges::all_of(hand, [&](CardCode code) { return Card(code).suit() == Card(hand[0]).suit(); });
    // The Ace has number 1 and sorts to the front, so T-J-Q-K-A appears as 1, 10, 11, 12, 13 and
    // needs its own test. A-2-3-4-5 passes the run of consecutive numbers below.
    bool straight = s[0] == kAce && s[1] == kTen && s[2] == kJack && s[3] == kQueen && s[4] == kKing;
    straight = straight || (s[1] == s[0] + 1 && s[2] == s[1] + 1 && s[3] == s[2] + 1 && s[4] == s[3] + 1);
    const auto groups = groupsOf(hand);
    if (flush && straight) return STRAIGHT_FLUSH;
    if (flush) return FLUSH;
    if (straight) return STRAIGHT;
    if (groups[0].first == 4) return FOUR_OF_A_KIND;
    // A second group is certain to exist here, since a deck has only four cards of a number and
    // the hand has five.
    if (groups[0].first == 3) return groups[1].first == 2 ? FULL_HOUSE : THREE_OF_A_KIND;
    if (groups[0].first == 2) return groups[1].first == 2 ? TWO_PAIRS : ONE_PAIR;
    return ZITCH;
}

/// The ranks that decide, first things first, as four-bit digits below the type.
std::uint32_t packed(PokerHand type, const std::vector<int>& ranks) {
    // The type sits above five digits of four bits, so it outweighs any rank, and ranks up to 15
    // fit. 9 9 A K 2 gives the digits 9, 14, 13, 2, 0. Plain integer comparison works only while
    // the types' values rise with their strength.
    std::uint32_t key = static_cast<std::uint32_t>(type);
    for (std::size_t digit = 0; digit < kHandSize; ++digit)
        key = key << 4 | (digit < ranks.size() ? static_cast<std::uint32_t>(ranks[digit]) : 0);
    return key;
}

/// What decides between two five-card hands.
std::uint32_t plainKey(const std::array<CardCode, kHandSize>& hand, StraightRanking ranking) {
    const PokerHand type = plainType(hand);
    const auto groups = groupsOf(hand);
    std::vector<int> ranks;
    for (const auto& group : groups) ranks.push_back(group.second);
    if (type == STRAIGHT || type == STRAIGHT_FLUSH) {
        // A straight has five single ranks, highest first, so an Ace followed by a King is
        // T-J-Q-K-A and an Ace without one is A-2-3-4-5. Low ranking gives them 14 and 5; high
        // gives 15 and 14, both above the King-high straight's 13.
        const bool ace = ranks[0] == kHighAce, king = ranks[1] == kKing, high = ranking == A2345High;
        ranks = {ace && king ? (high ? 15 : 14) : ace ? (high ? 14 : 5) : ranks[0]};
    } else if (type == THREE_OF_A_KIND || type == FULL_HOUSE || type == FOUR_OF_A_KIND) {
        // Only the rank of the three or four counts. 9 9 9 4 2 and 9 9 9 K Q therefore get equal
        // keys, which can happen only because the walk also compares hands that share cards.
        ranks.resize(1);
    }
    return packed(type, ranks);
}

PokerHand plainFrontType(const std::array<CardCode, kFrontSize>& front) {
    // Straights and flushes do not exist in front: 2s 3s 4s is plain high cards.
    const int largest = groupsOf(front)[0].first;
    return largest == 3 ? THREE_OF_A_KIND : largest == 2 ? ONE_PAIR : ZITCH;
}

/// What decides between two fronts.
std::uint32_t plainFrontKey(const std::array<CardCode, kFrontSize>& front) {
    std::vector<int> ranks;
    for (const auto& group : groupsOf(front)) ranks.push_back(group.second);
    return packed(plainFrontType(front), ranks);
}

template <std::size_t Size>
using KeyedHands = std::vector<std::pair<std::uint32_t, std::array<CardCode, Size>>>;

/// Sorts the hands by their plain keys, and checks `compare` on each neighbour: the higher key wins, and an
/// equal one gives what `tie` says of its type.
template <std::size_t Size>
void expectNeighboursCompareAsTheirKeys(KeyedHands<Size>& hands, auto compare, auto tie) {
    // Only the key is sorted on, so hands with equal keys end up next to each other in no
    // particular order.
    std::ranges::sort(hands, {}, [](const auto& entry) { return entry.first; });
    int failures = 0;
    // The cap of ten keeps a broken rule from reporting millions of hands.
    for (std::size_t i = 1; i < hands.size() && failures < 10; ++i) {
        const auto& [lowerKey, lower] = hands[i - 1];
        const auto& [higherKey, higher] = hands[i];
        const bool equal = lowerKey == higherKey;
        // Shifting out the five rank digits, twenty bits, leaves the type that packed() put on
        // top.
        const auto type = static_cast<PokerHand>(higherKey >> 4 * kHandSize);
        // Both orders are checked. For equal keys the same result is expected each way, so
        // kFirstWins there means that whichever hand is passed first wins.
        if (compare(higher, lower) != (equal ? tie(type) : kFirstWins) ||
            compare(lower, higher) != (equal ? tie(type) : kSecondWins)) {
            ++failures;
            ADD_FAILURE() << testing::PrintToString(higher) << " against " << testing::PrintToString(lower);
        }
    }
}

class EveryHand : public testing::Test {
protected:
    // The comparisons write to standard output while diagnostics are on, and these tests make
    // millions of them. The destructor turns them on again after each test, as later tests share
    // the switch.
    EveryHand() { base::Diagnostics::setEnabled(false); }
    ~EveryHand() override { base::Diagnostics::setEnabled(true); }
};

TEST_F(EveryHand, HasTheTypeOfTheSortedNumbers) {
    int failures = 0;
    forEveryHand<kHandSize>([&](const auto& hand) {
        // After ten failures the walk still runs to its end, but the check is skipped.
        if (failures < 10 && Poker::calculateHandBy5Cards(hand) != plainType(hand)) {
            ++failures;
            ADD_FAILURE() << testing::PrintToString(hand);
        }
    });
}

TEST_F(EveryHand, ComparesByTypeThenByTheRanksThatItsTypeLooksAt) {
    for (const StraightRanking ranking : {A2345Low, A2345High}) {
        SCOPED_TRACE(ranking == A2345Low ? "A-2-3-4-5 low" : "A-2-3-4-5 high");
        KeyedHands<kHandSize> hands;
        // The number of five-card hands in the deck, reserved at once so the vector does not
        // reallocate while it fills. The list is rebuilt for each ranking because the straights'
        // keys depend on it.
        hands.reserve(2'598'960);
        forEveryHand<kHandSize>([&](const auto& hand) { hands.emplace_back(plainKey(hand, ranking), hand); });
        expectNeighboursCompareAsTheirKeys(
            hands, [ranking](Cards first, Cards second) { return Poker::compare(first, second, ranking); },
            [](PokerHand type) { return type == ONE_PAIR ? kFirstWins : kTie; });
    }
}

TEST_F(EveryHand, FrontsHaveTheirTypeAndCompareByTypeThenByRanks) {
    KeyedHands<kFrontSize> fronts;
    forEveryHand<kFrontSize>([&](const auto& front) {
        // A failed ASSERT returns from the lambda only: that front gets no key, and the walk goes
        // on with the next.
        ASSERT_EQ(Poker::calculateHandBy3Cards(front), plainFrontType(front))
            << testing::PrintToString(front);
        fronts.emplace_back(plainFrontKey(front), front);
    });
    // Equal high cards go to the first, equal threes to the second.
    expectNeighboursCompareAsTheirKeys(fronts, Poker::compare3, [](PokerHand type) {
        return type == ZITCH ? kFirstWins : type == THREE_OF_A_KIND ? kSecondWins : kTie;
    });
}

TEST_F(EveryHand, RandomPairsCompareAsTheirKeys) {
    std::mt19937 random(5);
    for (int round = 0; round < 200'000; ++round) {
        // Ten different cards are cut into two hands, so these never share a card, as two hands in
        // real play. They also set far-apart keys against each other, where the sorted walk
        // compares only neighbours.
        const CardList cards = randomCards(2 * kHandSize, random);
        std::array<CardCode, kHandSize> first{}, second{};
        std::ranges::copy(take<kHandSize>(cards), first.begin());
        std::ranges::copy(take<kHandSize>(cards, kHandSize), second.begin());
        for (const StraightRanking ranking : {A2345Low, A2345High}) {
            const auto a = plainKey(first, ranking), b = plainKey(second, ranking);
            const int expected = a > b                          ? kFirstWins
                                 : a < b                        ? kSecondWins
                                 : plainType(first) == ONE_PAIR ? kFirstWins
                                                                : kTie;
            ASSERT_EQ(Poker::compare(first, second, ranking), expected)
                << testing::PrintToString(first) << " against " << testing::PrintToString(second);
        }
    }
}

TEST_F(EveryHand, AFrontMeetsTheMiddleBehindItByTypeThenByItsOwnRule) {
    // High cards meet the middle's three highest; a pair, the pair and then the middle's highest single; a
    // three wins only when it is higher.
    const auto plainFrontToMiddle = [](const std::array<CardCode, kFrontSize>& front,
                                       const std::array<CardCode, kHandSize>& middle) {
        const PokerHand frontType = plainFrontType(front), middleType = plainType(middle);
        // A front can only be high cards, a pair or a three, so a middle with two pairs, a
        // straight or better wins here.
        if (frontType != middleType) return frontType > middleType ? kFirstWins : kSecondWins;
        const auto a = groupsOf(front), b = groupsOf(middle);
        const auto key = [](const auto& groups, std::size_t count) {
            std::vector<int> ranks;
            for (std::size_t i = 0; i < count; ++i) ranks.push_back(groups[i].second);
            return ranks;
        };
        // The count cuts the middle's ranks down to what the front can answer: 7 7 K against 7 7 K
        // 4 2 compares 7, 13 with 7, 13 and ties, the 4 and 2 being ignored.
        const std::size_t count = frontType == ZITCH ? 3 : frontType == ONE_PAIR ? 2 : 1;
        // Equal threes cannot occur, because both hands come from one deck with four cards of each
        // number.
        if (frontType == THREE_OF_A_KIND) return a[0].second > b[0].second ? kFirstWins : kSecondWins;
        return key(a, count) > key(b, count)   ? kFirstWins
               : key(a, count) < key(b, count) ? kSecondWins
                                               : kTie;
    };
    // Fewer numbers deal more pairs and threes into both.
    std::mt19937 random(9);
    // Even the smallest deck, four numbers in four suits, has sixteen cards for the eight that are
    // dealt.
    for (const int numbers : {13, 7, 4}) {
        CardList deck;
        for (int suit = 0; suit < 4; ++suit)
            for (int number = 0; number < numbers; ++number) deck.push_back(suit * kCardsPerSuit + number);
        for (int round = 0; round < 100'000; ++round) {
            std::ranges::shuffle(deck, random);
            std::array<CardCode, kFrontSize> front{};
            std::array<CardCode, kHandSize> middle{};
            std::ranges::copy(take<kFrontSize>(deck), front.begin());
            // The offset skips the front's cards, so the two hands do not overlap.
            std::ranges::copy(take<kHandSize>(deck, kFrontSize), middle.begin());
            ASSERT_EQ(Poker::compare3And5(front, middle), plainFrontToMiddle(front, middle))
                << testing::PrintToString(front) << " against " << testing::PrintToString(middle);
        }
    }
}

}  // namespace
}  // namespace poker
