/*
 * Feeds hand-made seats to scoreDeal and checks the points per row and the chips that change
 * hands. The first test covers the points with seats rich enough for any loss; the others cover
 * what happens when a loser, the banker or the number type runs short. In these the banker sits at
 * position 0 and the amounts must sum to zero.
 */
#include "service/tables/scoring.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/chips.h"
#include "rules/card_notation.h"

namespace service {
namespace {

using enum poker::NaturalType;
using enum poker::StraightRanking;
using poker::cards;
using testing::ElementsAre;

const Arrangement kWeak{cards("2 3 5 / 4 4 7 8 9 / 6 6 T J Q")};
const Arrangement kStrong{cards("A A 2 / 3 3 3 7 9 / K K K Q Q")};
// Three aces in front outrank the pair of twos in the middle, which breaks the order of the rows.
const Arrangement kMisSet{cards("A A A / 2 2 5 7 9 / 3 4 8 T K")};

// Keeps the mis-set cards, so that any points won come from the declared natural and not from the
// rows.
Arrangement declared(poker::NaturalType natural) {
    return {kMisSet.cards, natural};
}

// A million chips by default, so that no loss is capped unless a test asks for it.
Seat seat(const Arrangement& arrangement, Chips bet, Chips chips = 1'000'000) {
    return {.chips = chips, .hand = {.bet = bet, .arrangement = arrangement}};
}

std::vector<Chips> amountsWon(Seats seats) {
    scoreDeal(seats, 0, A2345High);
    std::vector<Chips> amounts;
    for (const Seat& each : seats) amounts.push_back(each.hand.won);
    return amounts;
}

TEST(Scoring, GivesEachPlayerHisPointsAgainstTheBanker) {
    // The rankings differ in the back row alone: the wheel beats the six-high straight under
    // A2345High (+1) and loses to it under A2345Low (-1). The front row goes to the banker and the
    // middle one to the player either way.
    const Arrangement wheel{cards("2 3 7 / 8 8 9 J K / A 2 3 4 5")};
    const Arrangement sixHigh{cards("2 4 8 / 7 7 9 J K / 2 3 4 5 6")};
    const struct {
        const char* what;
        Arrangement banker, player;
        RowPoints points;
        poker::StraightRanking ranking = A2345High;
    } cases[] = {
        {"three rows won", kWeak, kStrong, {1, 1, 1}},
        {"the banker wins ties", kWeak, kWeak, {-1, -1, -1}},
        {"a bonus", kWeak, {cards("2 2 2 / 3 3 3 4 4 / 9 9 9 9 A")}, {3, 2, 4}},
        {"A2345 high", sixHigh, wheel, {-1, 1, 1}, A2345High},
        {"A2345 low", sixHigh, wheel, {-1, 1, -1}, A2345Low},
        {"player mis-set", kWeak, kMisSet, {-1, -1, -1}},
        {"banker mis-set", kMisSet, kWeak, {1, 1, 1}},
        {"both mis-set", kMisSet, kMisSet, {0, 0, 0}},
        {"a natural is never mis-set", kStrong, declared(SIX_PAIRS), {1, 1, 1}},
        {"thirteen points", kMisSet, declared(THIRTEEN_UNIQUE_CARDS), {4, 4, 5}},
        {"the banker's natural", declared(THIRTEEN_UNIQUE_CARDS), kStrong, {-4, -4, -5}},
        {"the higher natural",
         declared(NO_FACE_CARDS),
         declared(THIRTEEN_UNIQUE_CARDS_SAME_SUIT),
         {33, 33, 33}},
        {"the lower natural", declared(THREE_FLUSHES), declared(THREE_STRAIGHTS), {-1, -1, -1}},
        {"equal naturals", declared(SIX_PAIRS), declared(SIX_PAIRS), {-1, -1, -1}},
    };
    for (const auto& [what, banker, player, points, ranking] : cases) {
        SCOPED_TRACE(what);
        // The banker sits at position 2 here. The bonus case, for example, pays 50 * (3 + 2 + 4) =
        // 450.
        Seats seats{seat(player, 50), seat(kWeak, 50), seat(banker, 0), seat(kWeak, 50)};
        scoreDeal(seats, 2, ranking);
        EXPECT_EQ(seats[0].hand.points, points);
        EXPECT_EQ(seats[0].hand.won, 50 * (points[0] + points[1] + points[2]));
        EXPECT_EQ(seats[0].hand.misSet, player == kMisSet);
    }
}

TEST(Scoring, NobodyLosesMoreThanHisSeatHolds) {
    // Three points at a bet of 100 make 300, but the second seat holds 120 and the third nothing.
    // The banker gets 120 + 0 + 300 = 420.
    EXPECT_THAT(amountsWon({seat(kStrong, 0), seat(kWeak, 100, 120), seat(kWeak, 100, 0), seat(kWeak, 100)}),
                ElementsAre(420, -120, 0, -300));
}

TEST(Scoring, WinnersShareAShortBankWithTheLosersChipsInIt) {
    // The bank is the banker's 100 plus the 150 that the mis-set hand loses. Claims of 300 and 600
    // share these 250 as 83 and 167, with nothing lost in rounding.
    EXPECT_THAT(amountsWon({seat(kWeak, 0, 100), seat(kStrong, 100), seat(kMisSet, 50), seat(kStrong, 200)}),
                ElementsAre(-100, 83, -150, 167));

    // Each winner claims 99 times this bet, and such a claim multiplied by the bank does not fit
    // into 64 bits.
    constexpr Chips kTopBet = 400'000'000'000'000;
    const Seat winner = seat(declared(THIRTEEN_UNIQUE_CARDS_SAME_SUIT), kTopBet, kTopBet);
    EXPECT_THAT(amountsWon({seat(kWeak, 0, 9 * kTopBet), winner, winner, winner}),
                ElementsAre(-9 * kTopBet, 3 * kTopBet, 3 * kTopBet, 3 * kTopBet));
}

TEST(Scoring, TheLargestAmountsSaturateAndStillSumToNothing) {
    constexpr Chips kMost = base::kMostChips;
    const Seat winner = seat(declared(THIRTEEN_UNIQUE_CARDS_SAME_SUIT), kMost, kMost);
    const Seat loser = seat(kMisSet, kMost, kMost);
    // The second banker holds more than kMostChips, yet may lose no more than that.
    for (const Chips bankers : {kMost, std::numeric_limits<Chips>::max()}) {
        SCOPED_TRACE(bankers);
        const std::vector<Chips> won = amountsWon({seat(kWeak, 0, bankers), winner, winner, loser});
        EXPECT_EQ(won[0] + won[1] + won[2] + won[3], 0);
        EXPECT_EQ(won[3], -kMost);
        EXPECT_EQ(won[1], won[2]);
        EXPECT_GE(won[0], -kMost);
    }
}

}  // namespace
}  // namespace service
