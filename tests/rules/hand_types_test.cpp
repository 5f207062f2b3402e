/*
 * Checks how Poker sorts card codes into hand types, how its readers split a hand into numbers,
 * and how hands are put in display order. The tests share no state: they build hands from bare
 * codes or from short texts through cards(), then look at what the static functions of Poker
 * return, reorder or throw. The count over the whole deck covers the five-card types, while the
 * remaining tests settle overlapping patterns, short lists, the ace's two places and codes outside
 * the deck.
 */
#include <gmock/gmock.h>

#include <climits>

#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

using enum PokerHand;
using testing::ElementsAre;

TEST(Cards, CodesNameSuitColourAndNumber) {
    // Thirteen codes in a row share a suit, so 12 is the last spade and 13 the first heart. Within
    // a suit the ace comes first: 26 is 2 * 13 + 0, the ace of clubs, with number 1 or 14
    // depending on the getter.
    EXPECT_EQ(Poker::getSuit(12), Suit::Spades);
    EXPECT_EQ(Poker::getSuit(13), Suit::Hearts);
    EXPECT_EQ(Poker::getSuit(38), Suit::Clubs);
    EXPECT_EQ(Poker::getSuit(39), Suit::Diamonds);
    EXPECT_EQ(Poker::getCardColor(Suit::Hearts), 1);
    EXPECT_EQ(Poker::getCardColor(Suit::Clubs), 0);
    EXPECT_EQ(Poker::getNumber(26), 1);
    EXPECT_EQ(Poker::getNumberAEqual14(26), 14);
    EXPECT_EQ(Poker::getNumberAEqual14(51), 13);
    EXPECT_TRUE(Poker::isNext(13, 1));
    EXPECT_FALSE(Poker::isNext(2, 1));
}

TEST(HandTypes, EveryFiveCardHandFallsIntoTheKnownCounts) {
    std::array<int, kPokerHandCount> counts{};
    std::array<CardCode, kHandSize> hand{};
    // The names are bound to the elements of hand, so the loops below write straight into the
    // array that is evaluated.
    auto& [a, b, c, d, e] = hand;
    // Keeping a > b > c > d > e visits each set of five cards once, 2,598,960 in all, rather than
    // once per ordering.
    for (a = 0; a < kDeckSize; ++a)
        for (b = 0; b < a; ++b)
            for (c = 0; c < b; ++c)
                for (d = 0; d < c; ++d)
                    for (e = 0; e < d; ++e) ++counts[static_cast<int>(Poker::calculateHandBy5Cards(hand))];

    // The counts stand in the order of the enum's values. Straight flushes are left out of the two
    // weaker types: 4 * 1287 - 40 gives 5,108 flushes and 10 * 1024 - 40 gives 10,200 straights.
    EXPECT_THAT(counts, ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40));
}

TEST(HandTypes, TheAceEndsAStraightButNeverStandsInside) {
    EXPECT_TRUE(Poker::isStraight(cards("3 A 5 2 4")));
    EXPECT_TRUE(Poker::isStraight(cards("T A J Q K")));
    EXPECT_FALSE(Poker::isStraight(cards("J Q K A 2")));
    EXPECT_TRUE(Poker::is3Straight(cards("3 A 2")));
    EXPECT_TRUE(Poker::is3Straight(cards("Q K A")));
    EXPECT_FALSE(Poker::is3Straight(cards("K A 2")));
}

TEST(HandTypes, AnArrangementHasThreeAndTheFrontKnowsNoStraightOrFlush) {
    // Qs Ks As is both a run and of one suit, yet three cards in front count as ZITCH.
    EXPECT_THAT(Poker::pokerHandsFromCards(cards("Qs Ks As / 7 7 7 2 2 / 3h 4h 6h 9h Jh")),
                ElementsAre(ZITCH, FULL_HOUSE, FLUSH));
    EXPECT_EQ(Poker::calculateHandBy3Cards(cards("5 K 5")), ONE_PAIR);
    EXPECT_EQ(Poker::calculateHandBy3Cards(cards("5 5 5")), THREE_OF_A_KIND);
}

TEST(HandTypes, ThePatternTestsOverlap) {
    const auto passes = [](const char* text) {
        const CardList hand = cards(text);
        return std::array{Poker::isPair(hand), Poker::isTwoPairs(hand), Poker::isThreeOfAKind(hand),
                          Poker::isFullHouse(hand), Poker::isFourOfAKind(hand)};
    };
    // Two pairs need four separate cards but not two different numbers: four sevens pass, three
    // sevens do not. A caller that wants the exact type therefore has to test the stronger
    // patterns first.
    EXPECT_THAT(passes("7 7 K 7 7"), ElementsAre(true, true, true, false, true));
    EXPECT_THAT(passes("7 K 7 K 7"), ElementsAre(true, true, true, true, false));
    EXPECT_THAT(passes("7 2 7 K 7"), ElementsAre(true, false, true, false, false));
    EXPECT_THAT(passes("7 2 8 K 9"), ElementsAre(false, false, false, false, false));
}

TEST(HandTypes, ShortListsThrow) {
    const CardList twelve = cards("A 2 4 4 5 6 7 8 9 T J Q");
    EXPECT_THROW(Poker::calculateHandBy3Cards(cards("A 2")), std::out_of_range);
    EXPECT_THROW(Poker::calculateHandBy5Cards(cards("A 2 3 4")), std::out_of_range);
    EXPECT_THROW(Poker::pokerHandsFromCards(twelve), std::out_of_range);
    EXPECT_THROW(Poker::is3Straights(twelve), std::out_of_range);
    EXPECT_THROW(Poker::isMisSet(twelve), std::out_of_range);
    EXPECT_THROW(Poker::getNaturalType({}), std::out_of_range);
}

TEST(HandTypes, CodesOutsideTheDeckStillGiveAType) {
    // Only the upper bound of the type is checked, because which type such a hand gets is left
    // open.
    for (const CardCode code : {-1, 52, 1000, INT_MIN, INT_MAX}) {
        const CardList hand{code, code, code, code, code};
        EXPECT_LE(Poker::calculateHandBy5Cards(hand), STRAIGHT_FLUSH);
        EXPECT_EQ(Poker::compare(hand, hand), kTie);
    }
}

TEST(HandReaders, NamePartsInTheOrderInWhichTheyStand) {
    std::array<int, 4> n{};
    Poker::getPair(cards("9 K 5 K 2"), n[0], n[1], n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(13, 9, 5, 2));
    // The ace is reported as 1, and the other cards keep the order of the hand rather than being
    // sorted.
    Poker::getPair(cards("A Q 7 3 3"), n[0], n[1], n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(3, 1, 12, 7));
    EXPECT_THROW(Poker::getPair(cards("3 3 4 4 5"), n[0], n[1], n[2], n[3]), std::out_of_range);

    Poker::getPair3(cards("4 9 9"), n[0], n[1]);
    // With three equal cards the third one fills the place of the odd card, so both numbers are 6.
    Poker::getPair3(cards("6 6 6"), n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(9, 4, 6, 6));
    Poker::getFullHouse(cards("2 8 8 2 8"), n[0], n[1]);
    Poker::getFourOfAKind(cards("K 5 5 5 5"), n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(8, 2, 5, 13));

    const auto twoPairs = [](const char* text) {
        std::array<int, 3> numbers{};
        Poker::getTwoPairs(cards(text), numbers[0], numbers[1], numbers[2]);
        return numbers;
    };
    EXPECT_THAT(twoPairs("2 4 J 4 J"), ElementsAre(4, 11, 2));
    // A full house read as two pairs gives its spare eight as the odd card.
    EXPECT_THAT(twoPairs("8 8 8 4 4"), ElementsAre(8, 4, 8));
    EXPECT_THAT(twoPairs("4 4 8 8 8"), ElementsAre(4, 8, 8));
    EXPECT_THAT(twoPairs("6 6 6 6 9"), ElementsAre(6, 6, 9));
}

TEST(DisplayOrder, AscendsByRankThenSuitExceptForTheLowAce) {
    const auto arranged = [](const char* text) {
        CardList hand = cards(text);
        Poker::arrange(hand, Poker::calculateHandBy5Cards(hand));
        return hand;
    };
    EXPECT_EQ(numbersOf(arranged("3 A 5 2 4")), "A2345");
    EXPECT_EQ(numbersOf(arranged("T A J Q K")), "TJQKA");
    // Kings of different suits go diamonds before spades, the reverse of their codes, 51 and 12.
    EXPECT_EQ(arranged("Ks 2h Kd 9c Ac"), cards("2h 9c Kd Ks Ac"));

    CardList hand = cards("Kd 2h Ks Ac");
    Poker::arrangeByNumberBigFirst(hand);
    EXPECT_EQ(hand, cards("Ac Ks Kd 2h"));
    EXPECT_EQ(Poker::sort(hand), cards("2h Kd Ks Ac"));
}

}  // namespace
}  // namespace poker
