/*
 * Scores a deal in two passes. First each player is compared with the banker alone, which gives
 * his points and an amount limited by his own chips; then the wins are cut to what the bank and
 * the losers can pay. The banker's result is the negated sum of the others.
 */
#include "service/tables/scoring.h"

#include <algorithm>
#include <numeric>

#include "base/chips.h"
#include "rules/poker.h"

namespace service {
namespace {

using poker::NaturalType;
using poker::Poker;

constexpr int kRows = std::tuple_size_v<RowPoints>;

/// The back takes what does not divide.
RowPoints spreadOverRows(int points) {
    const int share = points / kRows;
    // 10 points become 3, 3 and 4; -10 become -3, -3 and -4.
    return {share, share, points - 2 * share};
}

RowPoints playerPoints(const Hand& banker, const Hand& player, poker::StraightRanking ranking) {
    const NaturalType bankers = banker.arrangement.natural;
    const NaturalType players = player.arrangement.natural;
    if (players > bankers) return spreadOverRows(Poker::getNaturalPoint(players));
    // Reached on equal naturals too, so the banker wins the tie.
    if (bankers != NaturalType::NO_NATURAL) return spreadOverRows(-Poker::getNaturalPoint(bankers));

    if (banker.misSet && player.misSet) return {};
    if (banker.misSet) return spreadOverRows(kRows);
    if (player.misSet) return spreadOverRows(-kRows);

    return Poker::compareAll(banker.arrangement.cards, player.arrangement.cards, ranking);
}

/// Cuts the wins down, in proportion, to what the bank holds. The sums are wider than chips, so that no
/// amount of them overflows.
void shareBank(Seats& seats, __int128 bank) {
    __int128 claims = 0;
    // Runs over the banker's seat as well, so his `won` must still be zero here.
    for (const Seat& seat : seats) claims += std::max<Chips>(seat.hand.won, 0);
    if (claims <= bank) return;

    // Each share is taken from what the earlier ones left, so that rounding loses no chip.
    for (Seat& seat : seats) {
        const Chips claim = seat.hand.won;
        if (claim <= 0) continue;
        // With a bank of 100 and claims of 100, 50 and 50, the first gets 100 * 100 / 200 = 50;
        // then 50 and 100 remain, and the others get 25 each.
        seat.hand.won = static_cast<Chips>(bank * claim / claims);
        bank -= seat.hand.won;
        claims -= claim;
    }
}

}  // namespace

void scoreDeal(Seats& seats, int bankerPosition, poker::StraightRanking ranking) {
    for (Seat& seat : seats) {
        const auto& [cards, natural] = seat.hand.arrangement;
        seat.hand.misSet = natural == NaturalType::NO_NATURAL && Poker::isMisSet(cards, ranking);
    }

    Seat& banker = seats[bankerPosition];
    __int128 bank = base::clampChips(banker.chips);
    for (Seat& player : seats) {
        if (&player == &banker) continue;
        Hand& hand = player.hand;
        hand.points = playerPoints(banker.hand, hand, ranking);
        const int points = std::accumulate(hand.points.begin(), hand.points.end(), 0);
        hand.won = std::max(base::multiplyChips(hand.bet, points), -base::clampChips(player.chips));
        // What the losers pay is there for the winners, on top of the banker's own chips.
        bank += std::max<Chips>(-hand.won, 0);
    }
    shareBank(seats, bank);

    __int128 paidOut = 0;
    for (const Seat& player : seats) {
        if (&player == &banker) continue;
        paidOut += player.hand.won;
        // Subtracts from what is there, so the banker's points must start at zero.
        for (int row = 0; row < kRows; ++row) banker.hand.points[row] -= player.hand.points[row];
    }
    banker.hand.won = static_cast<Chips>(std::clamp<__int128>(-paidOut, -base::kMostChips, base::kMostChips));
}

}  // namespace service
