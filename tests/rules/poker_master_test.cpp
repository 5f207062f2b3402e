/*
 * Checks PokerMaster, which rearranges thirteen dealt cards in place into front, middle and back.
 * Random deals first test the basic promises, that no card is lost and no arrangement is mis-set,
 * and then compare makeCards with a slow model, stepByStep, that drives the arranger's own public
 * steps. Fixed deals show single decisions, among them the coin toss for a middle of two pairs.
 * That toss draws on shared chance, so a test comparing exact results must seed it first.
 */
#include "rules/poker_master.h"

#include <gmock/gmock.h>

#include <set>

#include "base/chance.h"
#include "base/diagnostics.h"
#include "rules/card_notation.h"

namespace poker {
namespace {

using enum PokerHand;
using testing::ElementsAre;

class Arranger : public testing::Test {
protected:
    // The switch is global, so the destructor turns it on again for the tests that follow.
    Arranger() { base::Diagnostics::setEnabled(false); }
    ~Arranger() override { base::Diagnostics::setEnabled(true); }

    /// Every arrangement that the arranger's coin can lead to, as "front middle back".
    std::set<std::string> outcomes(const char* deal) {
        // The set merges equal results. If both sides of the coin are equally likely, 64 runs miss
        // one of them with a chance of 1 in 2^63, so tests can list the outcomes exactly.
        std::set<std::string> seen;
        for (int run = 0; run < 64; ++run) {
            // makeCards changes its argument, so each run needs the deal afresh.
            CardList list = cards(deal);
            master.makeCards(list);
            seen.insert(numbersOf(frontOf(list)) + " " + numbersOf(middleOf(list)) + " " +
                        numbersOf(backOf(list)));
        }
        return seen;
    }

    PokerMaster master;
};

TEST_F(Arranger, KeepsTheCardsAndNeverMisSets) {
    std::mt19937 random(13);
    for (const StraightRanking ranking : {StraightRanking::A2345Low, StraightRanking::A2345High}) {
        // One arranger serves all 10,000 deals of a ranking, so anything left over from an earlier
        // deal would show up here.
        PokerMaster arranger(ranking);
        for (int deal = 0; deal < 10'000; ++deal) {
            const CardList dealt = randomCards(kArrangementSize, random);
            CardList arranged = dealt;
            arranger.makeCards(arranged);
            ASSERT_TRUE(std::ranges::is_permutation(arranged, dealt)) << numbersOf(dealt);
            ASSERT_FALSE(Poker::isMisSet(arranged, ranking)) << numbersOf(arranged);
        }
    }
}

/// The arrangement that the arranger's own steps give when every back is tried with a fresh analysis of the
/// eight cards that it leaves.
CardList stepByStep(CardList cards, StraightRanking ranking) {
    PokerMaster steps(ranking);
    // This is how the deal reaches steps; getRemaining is given only the cards to leave out.
    steps.cards13 = cards;

    std::vector<CardList> backs;
    // Starting at TWO_PAIRS keeps weaker backs out, and backs still cannot end up empty. Thirteen
    // different cards with at most one pair have twelve or more numbers, and so hold A2345 or
    // 6789T; any other deal has two pairs or three of a kind.
    PokerHand best = TWO_PAIRS;
    for (std::size_t a = 0; a < cards.size(); ++a)
        for (std::size_t b = a + 1; b < cards.size(); ++b)
            for (std::size_t c = b + 1; c < cards.size(); ++c)
                for (std::size_t d = c + 1; d < cards.size(); ++d)
                    for (std::size_t e = d + 1; e < cards.size(); ++e) {
                        CardList hand{cards[a], cards[b], cards[c], cards[d], cards[e]};
                        const PokerHand type = Poker::calculateHandBy5Cards(hand);
                        // A stronger type makes the backs found so far worthless; equal ones are
                        // all kept, in the order of the deal.
                        if (type > best) backs.clear(), best = type;
                        if (type == best) backs.push_back(hand);
                    }

    CardList chosen = backs.front();
    PokerHand target = ZITCH;
    for (const CardList& back : backs) {
        steps.analyse8(steps.getRemaining(back));
        // The strict comparison leaves a tie with the earlier back. If no back leaves more than
        // ZITCH, the first one stays chosen.
        if (steps.getMiddleHand() > target) chosen = back, target = steps.getMiddleHand();
    }
    // The loop ends with the analysis of the last back tried, so the chosen one has to be analysed
    // again before its middle is fetched.
    steps.analyse8(steps.getRemaining(chosen));
    CardList tail = chosen, middle = steps.getArrayByPokerHand(target);
    CardList both = middle;
    both.insert(both.end(), tail.begin(), tail.end());
    CardList head = steps.getRemaining(both);

    const auto betterBehind = [&] {
        if (Poker::compare(middle, tail, ranking) == kFirstWins) middle.swap(tail);
    };
    // Ordering the two hands first means that the front trades cards with the weaker of them.
    betterBehind();
    if (Poker::calculateHandBy3Cards(head) == ZITCH) {
        // The type is read once, before any trade, so at most one of the branches below runs even
        // when a trade changes the middle.
        const PokerHand type = Poker::calculateHandBy5Cards(middle);
        if (type == ZITCH) PokerMaster::reOrganize(head, middle);
        if (type == ONE_PAIR) PokerMaster::reOrganizeBigHead(head, middle);
        if (type == TWO_PAIRS) {
            // The coin is drawn in this branch only. A draw anywhere else would shift the seeded
            // sequence and break the match with makeCards.
            if (base::drawBelow(2) == 1)
                PokerMaster::reOrganizePairHead(head, middle);
            else
                PokerMaster::reOrganizeBigHead2(head, middle);
        }
        // A trade can make the middle stronger than the back, so the order is checked once more.
        betterBehind();
    }
    Poker::arrange3(head, Poker::calculateHandBy3Cards(head));
    Poker::arrange(middle, Poker::calculateHandBy5Cards(middle));
    Poker::arrange(tail, Poker::calculateHandBy5Cards(tail));
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(Arranger, FollowsItsStepsOnEveryKindOfDeal) {
    // Fewer suits deal more flushes and straight flushes; fewer numbers, more fours and full houses.
    const struct {
        int suits;
        int numbers;
    } decks[] = {{4, 13}, {2, 13}, {4, 5}, {3, 6}};
    // With the generator's seed fixed, the same 16,000 deals come up on each run: four decks, two
    // rankings, 2,000 deals. Even the smallest deck, 3 * 6 = 18 cards, is enough for one deal.
    std::mt19937 random(17);
    base::SeededChance chance;
    for (const auto& [suits, numbers] : decks) {
        CardList deck;
        for (int suit = 0; suit < suits; ++suit)
            for (int number = 0; number < numbers; ++number) deck.push_back(suit * kCardsPerSuit + number);
        for (const StraightRanking ranking : {StraightRanking::A2345Low, StraightRanking::A2345High}) {
            for (unsigned deal = 0; deal < 2'000; ++deal) {
                std::ranges::shuffle(deck, random);
                CardList arranged(deck.begin(), deck.begin() + kArrangementSize);
                const CardList dealt = arranged;
                chance.seed(deal);
                PokerMaster(ranking).makeCards(arranged);
                // Seeding again with the same number gives the model the toss that makeCards has
                // just had.
                chance.seed(deal);
                ASSERT_EQ(arranged, stepByStep(dealt, ranking)) << numbersOf(dealt);
            }
        }
    }
}

TEST_F(Arranger, StrengthensTheFrontAsFarAsTheMiddleAllows) {
    EXPECT_THAT(outcomes("5 5 5 5 2 3 7 8 T J Q A 4"), ElementsAre("TJQ 3478A 25555"));
    // The pair of threes in the middle beats any front without a pair, so Q, K and A can all go
    // forward.
    EXPECT_THAT(outcomes("2s 4s 6s 8s Ts 3h 3d Kh Qd 9c 7h 5d Ac"), ElementsAre("QKA 33579 2468T"));
    // The middle starts with aces and threes, and the coin decides whether the front gets the
    // threes or the highest single cards.
    EXPECT_THAT(outcomes("2s 4s 6s 8s Ts 3h 3d Ah Ad 9c 7h 5d Qc"),
                ElementsAre("33Q 579AA 2468T", "79Q 335AA 2468T"));

    // With mode 0 the trade with the front does not take place: Q and K stay beside the threes.
    master.mode = 0;
    EXPECT_THAT(outcomes("2s 4s 6s 8s Ts 3h 3d Kh Qd 9c 7h 5d Ac"), ElementsAre("57A 339QK 2468T"));
}

TEST_F(Arranger, TossesItsCoinWithTheGamesSeededChance) {
    const auto arrangements = [this](unsigned seed) {
        // The object is not used by name; its existence is what makes the arranger's tosses follow
        // the seed.
        const base::SeededChance chance(seed);
        std::vector<CardList> seen;
        for (int run = 0; run < 64; ++run) {
            CardList list = cards("2s 4s 6s 8s Ts 3h 3d Ah Ad 9c 7h 5d Qc");
            master.makeCards(list);
            seen.push_back(list);
        }
        return seen;
    };
    const std::vector<CardList> first = arrangements(5);
    EXPECT_EQ(arrangements(5), first);
    EXPECT_NE(arrangements(6), first);
}

TEST_F(Arranger, ChoosesTheBackThatLeavesTheBestMiddle) {
    // Six spades allow six flushes. The first in the order of the deal, 9 2 4 6 J, would leave no
    // more than a pair of threes, whereas giving up the nine completes 789TJ in the middle.
    EXPECT_THAT(outcomes("9s 2s 4s 6s Js Ks 7h 8c Td Jh Ac 3c 3h"), ElementsAre("33A 789TJ 246JK"));
}

TEST_F(Arranger, AThirdPairThatLiftsTheMiddleSendsItToTheBack) {
    // Once the fours are in front, the middle holds kings and sevens, which beat the jacks and
    // threes behind it, so the two hands change places. Contains is used because the other side of
    // the coin may give another result.
    EXPECT_THAT(outcomes("J J 3 3 2 7 7 4 4 K 8 K A"), testing::Contains("44A 233JJ 778KK"));
}

TEST_F(Arranger, PutsTheBetterStraightBehindUnderEitherRanking) {
    const char* deal = "A 2 3 4 5 7 8 9 T J K K 2";
    // The pair of kings in front rules out a trade, so only the ranking decides which straight
    // goes behind.
    EXPECT_THAT(outcomes(deal), ElementsAre("2KK A2345 789TJ"));
    master = PokerMaster(StraightRanking::A2345High);
    EXPECT_THAT(outcomes(deal), ElementsAre("2KK 789TJ A2345"));
}

TEST_F(Arranger, LeavesAnythingButThirteenDifferentCardsAlone) {
    const CardList twelve = cards("As 2 3 4 5 6 7 8 9 T J Q");
    // 268 has the low byte of the missing King, as which a reader of that byte alone would take it.
    for (const CardList& extra :
         {CardList{}, CardList{0}, CardList{52}, CardList{-1}, CardList{268}, CardList{12, 25}}) {
        // A valid deal first fills head, middle and tail, so the check below proves that a refused
        // list empties them.
        outcomes("A 2 3 4 5 6 7 8 9 T J Q K");
        CardList list = twelve;
        list.insert(list.end(), extra.begin(), extra.end());
        const CardList before = list;
        master.makeCards(list);
        EXPECT_EQ(list, before);
        EXPECT_TRUE(master.head.empty() && master.middle.empty() && master.tail.empty());
    }
}

TEST_F(Arranger, ThreeOfAKindIsOfferedAsAPair) {
    EXPECT_EQ(master.getMiddleHand(), ZITCH);
    master.analyse8(cards("K K K 9 7 5 3 2"));
    EXPECT_EQ(master.getMiddleHand(), ONE_PAIR);
    EXPECT_FALSE(master.has8Match(THREE_OF_A_KIND));
    // The third king is not taken as a side card, which leaves it free for the front.
    EXPECT_EQ(numbersOf(master.getArrayByPokerHand(ONE_PAIR)), "KK975");
    EXPECT_TRUE(master.getArrayByPokerHand(FLUSH).empty());
    EXPECT_TRUE(master.getArrayByPokerHand(PokerHand{-1}).empty());

    master.clear8Pair();
    // After clearing, the pair comes from the new list, with 5 3 2 in place of 9 7 5.
    master.add8Pair(cards("K K 5 3 2"));
    EXPECT_EQ(numbersOf(master.getArrayByPokerHand(ONE_PAIR)), "KK532");
}

}  // namespace
}  // namespace poker
