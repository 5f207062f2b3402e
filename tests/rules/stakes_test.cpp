/*
 * Checks the stakes and ranking that TableScheme derives from an id, and how Poker splits an
 * amount into chips. The schemes are plain values built on the spot, so the tests need no set-up
 * and can run in any order.
 */
#include <gmock/gmock.h>

#include "rules/poker.h"
#include "rules/table_scheme.h"

namespace poker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TableScheme, ACityHasItsStakesInBothRankings) {
    const TableScheme high(4);
    const TableScheme low(5);
    EXPECT_THAT(high.chips, ElementsAre(5'000, 10'000, 50'000, 100'000));
    EXPECT_EQ(low.chips, high.chips);
    EXPECT_EQ(high.ranking(), StraightRanking::A2345High);
    EXPECT_EQ(low.ranking(), StraightRanking::A2345Low);

    // These amounts are far beyond 32 bits, so the fields must stay 64 bits wide.
    const TableScheme dearest(27);
    EXPECT_EQ(dearest.maxBet, 400'000'000'000'000);
    EXPECT_EQ(dearest.maxBuyIn, 4'000'000'000'000'000);
}

TEST(TableScheme, AnUnknownIdIsKeptWithTheLowestStakes) {
    for (const int id : {-1, TableScheme::kCount}) {
        EXPECT_EQ(TableScheme(id).id, id);
        EXPECT_EQ(TableScheme(id).minBet, 50);
        // An unknown id still settles the ranking: -1 gives the low one, kCount the high one.
        EXPECT_EQ(TableScheme(id).a2345Greater, id == TableScheme::kCount);
    }
}

TEST(Denominations, TheLargestChipsComeFirstAndSmallChangeIsDropped) {
    EXPECT_THAT(Poker::getChipsFromAmount(-100), IsEmpty());
    EXPECT_THAT(Poker::getChipsFromAmount(9), IsEmpty());
    EXPECT_THAT(Poker::getChipsFromAmount(15), ElementsAre(10));
    // 500 + 3 * 100 + 50 + 3 * 10 makes 880; the remaining 9 is less than the smallest chip.
    EXPECT_THAT(Poker::getChipsFromAmount(889), ElementsAre(500, 100, 100, 100, 50, 10, 10, 10));
    EXPECT_THAT(Poker::getChipsFromAmount(250'000'000'000'000),
                ElementsAre(100'000'000'000'000, 100'000'000'000'000, 50'000'000'000'000));
}

}  // namespace
}  // namespace poker
