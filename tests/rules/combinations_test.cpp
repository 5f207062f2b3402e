/*
 * Tests how Combinations files the five-card hands found in a larger deal. The first test analyses
 * deals of thirteen and eight cards, checks each filed hand against Poker::calculateHandBy5Cards
 * and counts them. The second compares a full analysis with ones that keep only the strongest type
 * above a given floor.
 */
#include "rules/combinations.h"

#include <gtest/gtest.h>

#include "rules/card_notation.h"
#include "rules/poker.h"

namespace poker {
namespace {

TEST(Combinations, FileEveryFiveUnderTheTypeOfItsCards) {
    // One suit deals nothing but flushes and straight flushes; few numbers, fours and full houses; two suits
    // of seven, straights among pairs.
    const struct {
        int suits;
        int numbers;
    } decks[] = {{4, 13}, {1, 13}, {2, 7}, {4, 5}, {3, 6}};
    // The fixed seed repeats the same deals from run to run, so a failure can be reproduced.
    std::mt19937 random(23);
    for (const auto& [suits, numbers] : decks) {
        CardList deck;
        for (int suit = 0; suit < suits; ++suit)
            for (int number = 0; number < numbers; ++number) deck.push_back(suit * kCardsPerSuit + number);
        for (const std::size_t size : {std::size_t{13}, std::size_t{8}}) {
            for (int deal = 0; deal < 300; ++deal) {
                std::ranges::shuffle(deck, random);
                // This is a view into the deck, valid until the next shuffle. The smallest deck,
                // one suit of thirteen, still covers the larger size.
                const Cards dealt = Cards(deck).first(size);
                Combinations combinations;
                combinations.analyse(dealt, PokerHand::ZITCH);

                std::size_t filed = 0;
                for (int type = 0; type < kPokerHandCount; ++type) {
                    for (const Combinations::Entry& entry : combinations.of(static_cast<PokerHand>(type))) {
                        ASSERT_EQ(static_cast<int>(Poker::calculateHandBy5Cards(entry.hand)), type)
                            << numbersOf(entry.hand) << " of " << numbersOf(dealt);
                        ++filed;
                    }
                }
                // Each choice of five must be filed once: eight cards give 56 choices, thirteen
                // give 1287.
                EXPECT_EQ(filed, size == 13 ? Combinations::kMostHands : 56u) << numbersOf(dealt);
            }
        }
    }
}

TEST(Combinations, KeepOnlyTheStrongestTypeWhenAskedToAndNoneBelowTheWeakestKept) {
    using enum PokerHand;
    std::mt19937 random(29);
    for (int deal = 0; deal < 300; ++deal) {
        const CardList dealt = randomCards(kArrangementSize, random);
        Combinations every, strongest, none;
        every.analyse(dealt, ZITCH);
        // A floor of two pairs loses nothing here: thirteen cards without two pairs or a three
        // have at least twelve different numbers, and those contain a straight.
        strongest.analyse(dealt, TWO_PAIRS, Combinations::Kept::Strongest);
        none.analyse(dealt, STRAIGHT_FLUSH, Combinations::Kept::Strongest);
        ASSERT_EQ(strongest.types(), every.types());
        for (int type = 0; type < kPokerHandCount; ++type) {
            const auto kept = strongest.of(static_cast<PokerHand>(type));
            const auto all = every.of(static_cast<PokerHand>(type));
            if (static_cast<PokerHand>(type) == every.strongest()) {
                // The same entries are expected in the same order, with the positions as well as
                // the cards matching.
                ASSERT_TRUE(std::ranges::equal(kept, all, [](const auto& a, const auto& b) {
                    return a.hand == b.hand && a.positions == b.positions;
                })) << numbersOf(dealt);
            } else {
                ASSERT_TRUE(kept.empty()) << numbersOf(dealt);
            }
            // With the floor at the top type, a deal without a straight flush files nothing at
            // all.
            ASSERT_EQ(none.of(static_cast<PokerHand>(type)).size(),
                      type == static_cast<int>(STRAIGHT_FLUSH) ? all.size() : 0u)
                << numbersOf(dealt);
        }
    }
}

}  // namespace
}  // namespace poker
