#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "rules/arrangement.h"
#include "rules/card.h"
#include "rules/natural_type.h"
#include "rules/poker_hand.h"
#include "rules/straight_ranking.h"

namespace poker {

/// The results of a comparison.
inline constexpr int kFirstWins = -1;
inline constexpr int kTie = 0;
inline constexpr int kSecondWins = 1;

enum class BlackjackAction : std::int32_t { Stand = 0, Hit = 1, Double = 2, Surrender = 3, Split = 4 };

/// The rules of the game. An operation on a hand reads the first three or five cards of its list, and throws
/// `std::out_of_range` when there are fewer.
class Poker {
public:
    virtual ~Poker() = default;

    /// The straight ranking of the user's table. It belongs to the main thread, and only the forms below that
    /// take no ranking read it; every other caller passes the ranking of its table.
    static inline bool a2345Greater = false;
    static StraightRanking currentRanking() { return straightRanking(a2345Greater); }

    // Cards

    static constexpr Suit getSuit(CardCode code) { return Card(code).suit(); }
    /// 0 for black, 1 for red.
    static constexpr int getCardColor(Suit suit) {
        return suit == Suit::Spades || suit == Suit::Clubs ? 0 : 1;
    }
    static constexpr int getNumber(CardCode code) { return Card(code).number(); }
    static constexpr int getNumberAEqual14(CardCode code) { return Card(code).rank(); }
    /// Whether number `b` follows `a`; the Ace follows the King.
    static constexpr bool isNext(int a, int b) {
        return b == std::int64_t{a} + 1 || (a == kKing && b == kAce);
    }

    // Hand types (hand_types.cpp). The tests overlap: a full house also holds two pairs, and so on.

    static PokerHand calculateHandBy3Cards(Cards cards);
    static PokerHand calculateHandBy5Cards(Cards cards);
    /// The types of front, middle and back.
    static std::vector<PokerHand> pokerHandsFromCards(Cards arrangement);
    static bool isFlush(Cards cards);
    static bool isStraight(Cards cards);
    static bool isFourOfAKind(Cards cards);
    static bool isFullHouse(Cards cards);
    static bool isThreeOfAKind(Cards cards);
    static bool isTwoPairs(Cards cards);
    static bool isPair(Cards cards);
    static bool is3Straight(Cards cards);
    static bool isPair3(Cards cards);

    // Readers (hand_readers.cpp), each for a hand of its type. They give numbers (Ace 1), and name equal
    // parts in the order in which they stand in the hand, not by size. The forms with outputs hand on what
    // the readers return.

    struct PairParts {
        int pair;
        std::array<int, 3> singles;
    };
    struct FrontPairParts {
        int pair;
        int single;
    };
    struct TwoPairsParts {
        int firstPair;
        int secondPair;
        int kicker;
    };
    /// The larger group (the three of a full house, the four) and the rest.
    struct GroupParts {
        int group;
        int other;
    };

    static PairParts readPair(Cards cards);
    static FrontPairParts readPair3(Cards cards);
    static TwoPairsParts readTwoPairs(Cards cards);
    static GroupParts readFullHouse(Cards cards);
    static GroupParts readFourOfAKind(Cards cards);

    static void getPair(Cards cards, int& pair, int& single1, int& single2, int& single3);
    static void getPair3(Cards cards, int& pair, int& single);
    static void getTwoPairs(Cards cards, int& firstPair, int& secondPair, int& kicker);
    static void getThreeOfAKind(Cards cards, int& three);
    static void getFullHouse(Cards cards, int& three, int& pair);
    static void getFourOfAKind(Cards cards, int& four, int& kicker);

    // Display orders (display_order.cpp)

    /// Ascending, but the Ace of A-2-3-4-5 comes first.
    static void arrange(CardList& cards, PokerHand hand);
    static void arrange3(CardList& cards, PokerHand hand);
    static void arrangeStraight(CardList& cards);
    static void arrangeByNumberSmallFirst(CardList& cards);
    static void arrangeByNumberBigFirst(CardList& cards);
    static CardList sort(CardList cards);

    // Naturals (naturals.cpp)

    /// The highest natural that the arrangement forms.
    static NaturalType getNaturalType(Cards arrangement);
    static bool isNatural(Cards arrangement, NaturalType type);
    static bool is3Straights(Cards arrangement);
    static bool is3Flushes(Cards arrangement);
    static bool is6Pairs(Cards arrangement);
    static bool isNoFaceCards(Cards cards);
    static bool is12RedBlackCards(Cards cards);
    static bool is13UniqueCards(Cards cards);
    static bool is13UniqueCardsSameSuit(Cards cards);

    // Comparisons (comparison.cpp) give `kFirstWins`, `kTie` or `kSecondWins`. Suits never decide.

    static int compare(Cards first, Cards second, StraightRanking ranking);
    static int compare(Cards first, Cards second) { return compare(first, second, currentRanking()); }
    static int compareFlush(Cards first, Cards second);
    /// An exact tie counts for `first`.
    static int comparePair(Cards first, Cards second);
    static int compareTwoPairs(Cards first, Cards second);
    static int compareThreeOfAKind(Cards first, Cards second);
    static int compareFullHouse(Cards first, Cards second);
    static int compareFourOfAKind(Cards first, Cards second);
    static int compareStraightFlush(Cards first, Cards second, StraightRanking ranking);
    static int compareStraightFlush(Cards first, Cards second) {
        return compareStraightFlush(first, second, currentRanking());
    }
    /// An exact tie counts for `first`.
    static int compareThreeCardZitch(Cards first, Cards second);
    static int compare3(Cards first, Cards second);
    static int compare3And5(Cards front, Cards middle);
    /// Whether a hand beats the one behind it.
    static bool isMisSet(Cards arrangement, StraightRanking ranking);
    static bool isMisSet(Cards arrangement) { return isMisSet(arrangement, currentRanking()); }

    // Points (points.cpp) are negative when `first` wins, and `first` wins ties.

    static int compareHead(Cards first, Cards second);
    static int compareMiddle(Cards first, Cards second, StraightRanking ranking);
    static int compareMiddle(Cards first, Cards second) {
        return compareMiddle(first, second, currentRanking());
    }
    static int compareTail(Cards first, Cards second, StraightRanking ranking);
    static int compareTail(Cards first, Cards second) { return compareTail(first, second, currentRanking()); }
    /// The points of front, middle and back.
    struct ArrangementPoints : std::array<int, 3> {
        friend bool operator==(const ArrangementPoints& points, const std::vector<int>& list) {
            return std::ranges::equal(points, list);
        }
    };
    static ArrangementPoints compareAll(Cards first, Cards second, StraightRanking ranking);
    static ArrangementPoints compareAll(Cards first, Cards second) {
        return compareAll(first, second, currentRanking());
    }
    /// 1 for anything that is no natural.
    static int getNaturalPoint(NaturalType type);

    // Chips (denominations.cpp)

    /// The chips that picture an amount, largest first. A remainder below 10 is not shown.
    static std::vector<std::int64_t> getChipsFromAmount(std::int64_t amount);

    // Blackjack (blackjack.cpp)

    /// The totals with one Ace counted 11, and with every Ace counted 1.
    struct BlackjackPoints {
        int soft;
        int hard;
    };
    static BlackjackPoints blackjackPoints(Cards cards);
    static void getBlackjackPoint(Cards cards, int& soft, int& hard);
    static int getBestBlackjackPoint(Cards cards);
    static bool isBlackjack(Cards cards);
    /// Whether a lone card could still become a blackjack.
    static bool mayBlackjack(Cards cards);
    static bool canSplit(Cards cards);
    /// Basic strategy against the dealer's first card.
    static BlackjackAction getBlackjackStrategy(Cards dealer, Cards player);
};

}  // namespace poker
