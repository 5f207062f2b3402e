/*
 * Pins down how Poker orders five-card hands and fronts, when an arrangement is mis-set, and how
 * many points each of its three hands wins. Hands are listed from weakest to strongest and each
 * pair is compared both ways round; ties are tested apart, since their result can depend on which
 * hand comes first. Two settings outlive a test: Poker::a2345Greater, and the switch for
 * diagnostics.
 */
#include <gmock/gmock.h>

#include "base/diagnostics.h"
#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

using enum StraightRanking;
using testing::ElementsAre;

/// Each hand must beat every one before it, whichever side it is on.
void expectAscending(const std::vector<const char*>& hands, auto compare) {
    // Comparing each hand with all earlier ones, not just its neighbour, also catches an order
    // that is not transitive; eleven fronts make 55 pairs.
    for (std::size_t better = 0; better < hands.size(); ++better) {
        for (std::size_t worse = 0; worse < better; ++worse) {
            SCOPED_TRACE(std::string(hands[better]) + " against " + hands[worse]);
            EXPECT_EQ(compare(cards(hands[better]), cards(hands[worse])), kFirstWins);
            EXPECT_EQ(compare(cards(hands[worse]), cards(hands[better])), kSecondWins);
        }
    }
}

auto compareUnder(StraightRanking ranking) {
    // The ranking is captured by value because the lambda is used after this function has
    // returned.
    return [ranking](Cards first, Cards second) { return Poker::compare(first, second, ranking); };
}

TEST(Comparison, FiveCardHandsRankByTypeThenByNumbers) {
    // The cards are deliberately out of order within a hand. Neighbours show what decides first:
    // "8 8 8 2 2" beats "A A 7 7 7" by its three, and "K 3 K 3 2" beats "2 2 K K A" by its lower
    // pair, before the single card counts.
    expectAscending(
        {"7 5 4 3 2",      "K Q J T 8",      "2 A 6 4 3",      "2 A 6 5 3",     "2 2 A K Q", "9 4 9 K Q",
         "2 9 3 9 A",      "9 9 A 4 2",      "A A 4 3 2",      "Q Q J J A",     "2 2 K K A", "K 3 K 3 2",
         "3 3 A K K",      "2 A 2 A 3",      "A K 2 2 2",      "A 3 A 2 A",     "2 3 4 5 6", "T J Q K A",
         "Ks Qs Js Ts 8s", "Ah 6h 4h 3h 2h", "A A 7 7 7",      "8 8 8 2 2",     "A 2 A 2 A", "A Q Q Q Q",
         "K K K K 2",      "A A 2 A A",      "2s 3s 4s 5s 6s", "Td Jd Qd Kd Ad"},
        compareUnder(A2345Low));
}

TEST(Comparison, TheTableDecidesWhereTheLowAceStraightRanks) {
    // Low puts A-2-3-4-5 beneath the other straights; high puts it above 9-T-J-Q-K and second only
    // to T-J-Q-K-A.
    expectAscending({"A 2 3 4 5", "2 3 4 5 6", "9 T J Q K", "T J Q K A"}, compareUnder(A2345Low));
    expectAscending({"2 3 4 5 6", "9 T J Q K", "A 2 3 4 5", "T J Q K A"}, compareUnder(A2345High));

    const CardList arrangement = cards("7 7 8 / A 2 3 4 5 / 9 T J Q K");
    // The static flag decides when no ranking is passed, and an explicit ranking overrides it.
    // With the flag on, the middle A-2-3-4-5 beats the back's King-high straight, so the
    // arrangement is mis-set. The flag is left false for the tests that run later in this process.
    Poker::a2345Greater = true;
    EXPECT_TRUE(Poker::isMisSet(arrangement));
    EXPECT_FALSE(Poker::isMisSet(arrangement, A2345Low));
    Poker::a2345Greater = false;
    EXPECT_FALSE(Poker::isMisSet(arrangement));
}

TEST(Comparison, FrontsRankByTypeThenByNumbers) {
    expectAscending(
        {"2 3 4", "K Q J", "2 A 3", "A 4 2", "A 4 3", "2 2 A", "9 K 9", "A 9 9", "A A 2", "2 2 2", "A A A"},
        Poker::compare3);
}

TEST(Comparison, EqualHandsTieExceptOnePairWhichGoesToTheFirst) {
    for (const char* text : {"A Q 9 4 2", "9 9 4 4 2", "A 2 3 4 5", "As Qs 9s 4s 2s", "9 9 A K 2"}) {
        const CardList hand = cards(text);
        CardList twin(hand.rbegin(), hand.rend());
        // Moving each card two suits on keeps its number and keeps a flush a flush: the ace of
        // spades, code 0, becomes code 26, the ace of clubs. Hand and twin have no card in common.
        for (CardCode& code : twin) code = (code + 2 * kCardsPerSuit) % kDeckSize;
        const bool onePair = Poker::calculateHandBy5Cards(hand) == PokerHand::ONE_PAIR;
        EXPECT_EQ(Poker::compare(hand, twin), onePair ? kFirstWins : kTie) << text;
    }
}

TEST(MisSet, IsAHandThatBeatsTheOneBehindIt) {
    // Equal neighbours depend on the tie rule: two hands of 9 9 A K 2 are mis-set because an equal
    // pair goes to the first, while two of 9 9 4 4 2 tie and are not.
    const std::pair<const char*, bool> cases[] = {
        {"3 4 6 / 9 9 A K 2 / 9 9 A K 2", true}, {"3 5 6 / 9 9 4 4 2 / 9 9 4 4 2", false},
        {"Q A K / 8 A J K 9 / 2 2 2 3 3", true}, {"J A K / 8 A J K 9 / 2 2 2 3 3", false},
        {"4 4 4 / A A K K 9 / 2 2 2 3 3", true}, {"4 4 4 / 9 K 5 5 5 / 2 2 2 3 3", false},
        {"A A A / 9 K 5 5 5 / 2 2 2 3 3", true}, {"A 4 A / K K Q J 9 / 2 2 2 3 3", true},
        {"7 7 A / 7 7 K 4 2 / 5 5 5 3 3", true}, {"7 7 K / 7 7 K 4 2 / 5 5 5 3 3", false},
    };
    for (const auto& [arrangement, misSet] : cases) {
        EXPECT_EQ(Poker::isMisSet(cards(arrangement)), misSet) << arrangement;
    }
}

TEST(MisSet, DoesNotDependOnTheOrderWithinAHand) {
    CardList middle = cards("7c 7d Ks 4h 2s");
    // next_permutation stops after the last order, so only a sorted start visits all 120.
    std::ranges::sort(middle);
    do {
        EXPECT_EQ(Poker::compare3And5(cards("7s 7h Qs"), middle), kSecondWins) << numbersOf(middle);
    } while (std::ranges::next_permutation(middle).found);
}

TEST(Points, TheWinnersTypeDecidesTheBonusAndTiesGoToTheFirst) {
    const CardList plain = cards("2 3 5 / 4 4 7 8 9 / J J Q Q K");
    const struct {
        const char* winner;
        std::vector<int> points;
    } cases[] = {
        {"6 6 2 / 5 5 5 3 3 / T T T 9 9", {1, 2, 1}},
        {"6 6 6 / 5 5 5 5 3 / T T T T 9", {3, 8, 4}},
        {"A K 2 / 2h 3h 4h 5h 6h / 7d 8d 9d Td Jd", {1, 10, 5}},
    };
    for (const auto& [winner, points] : cases) {
        // Positive points mean that the second arrangement wins that hand. A full house earns 2 in
        // the middle but 1 at the back, four of a kind 8 and 4, a straight flush 10 and 5; a three
        // in front earns 3.
        EXPECT_EQ(Poker::compareAll(plain, cards(winner)), points) << winner;
        EXPECT_THAT(Poker::compareAll(cards(winner), plain), ElementsAre(-points[0], -points[1], -points[2]));
    }
    EXPECT_THAT(Poker::compareAll(plain, plain), ElementsAre(-1, -1, -1));

    const CardList lowAces = cards("7 7 9 / A 2 3 4 5 / A 2 3 4 5");
    const CardList sixes = cards("7 7 9 / 2 3 4 5 6 / 2 3 4 5 6");
    // The equal fronts give -1, a win for the first; the other two signs follow the ranking of the
    // low straight.
    EXPECT_THAT(Poker::compareAll(sixes, lowAces, A2345High), ElementsAre(-1, 1, 1));
    EXPECT_THAT(Poker::compareAll(sixes, lowAces, A2345Low), ElementsAre(-1, -1, -1));
}

TEST(Comparison, WritesItsDiagnosticsOnlyWhileTheyAreOn) {
    const auto outputWith = [](bool diagnostics) {
        base::Diagnostics::setEnabled(diagnostics);
        testing::internal::CaptureStdout();
        Poker::compare3(cards("2 3 5"), cards("2 3 6"));
        Poker::compare3And5(cards("2s As 5s"), cards("A K 9 4 3"));
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(outputWith(false), "");
    // The last call leaves diagnostics on. The text must match exactly, with no line break between
    // the two card lists; 1 0 4 are the codes of 2s, As and 5s.
    EXPECT_EQ(outputWith(true), "three card zitch: 1\ncards(A) 1 0 4cards(B) 0 4 1");
}

}  // namespace
}  // namespace poker
