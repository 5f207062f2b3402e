#pragma once

#include <cstdint>

#include "rules/arrangement.h"
#include "rules/rank_sets.h"
#include "rules/straight_ranking.h"

namespace poker {

/// How strong a hand is, as one number: its type in the top bits, then the set of ranks that its groups hold
/// (the pair or pairs, the three, the four), then the set of ranks that break a tie after them. Of two hands
/// the greater number wins; suits never count. Whatever a comparison, a bonus or an arrangement needs to know
/// of a hand is read from here.
class Strength {
public:
    constexpr Strength(PokerHand type, const RankSets& ranks) {
        // A hand that holds a rank three or four times is compared by that rank alone; any other by its
        // pairs, if any, and then by every rank.
        const RankMask threes = ranks.atLeast(3);
        const RankMask groups = threes != 0 ? threes : ranks.atLeast(2);
        const RankMask singles = threes != 0 ? 0 : ranks.atLeast(1);
        const RankMask lowAce = singles == RankSets::lowAceRun(kHandSize) ? kLowAceBit : 0;
        value_ = static_cast<std::uint32_t>(type) << kTypeShift | groups << kGroupShift | singles | lowAce;
    }

    /// Always inlined, so that a comparison ranks its two hands side by side.
    [[gnu::always_inline]] static constexpr Strength ofHand(std::span<const CardCode, kHandSize> hand) {
        const RankSets ranks(hand);
        return {ranks.handType(), ranks};
    }

    /// A front knows no straight or flush.
    static constexpr Strength ofFront(std::span<const CardCode, kFrontSize> front) {
        const RankSets ranks(front);
        return {ranks.pattern(), ranks};
    }

    constexpr PokerHand type() const { return static_cast<PokerHand>(value_ >> kTypeShift); }
    /// The ranks of the pair or pairs, of the three or of the four; none for the other types.
    constexpr RankMask groups() const { return value_ >> kGroupShift & kEveryRank; }
    /// Every rank of the hand where its type looks at them all: high cards, flushes, straights and pairs.
    constexpr RankMask ranks() const { return value_ & kEveryRank; }

    /// The number, with A-2-3-4-5 ranked high. A front's is all there is.
    constexpr std::uint32_t value() const { return value_; }

    /// The number that a table of this straight ranking compares. A-2-3-4-5 holds its Ace at both ends: high,
    /// it ranks just below 10-J-Q-K-A; where it ranks low, only the Ace that counts as one is left.
    constexpr std::uint32_t under(StraightRanking ranking) const {
        const bool lowAce = (value_ & kLowAceBit) != 0;
        return ranking == StraightRanking::A2345Low && lowAce ? value_ & ~kHighAceBit : value_;
    }

private:
    static constexpr int kGroupShift = 14;
    static constexpr int kTypeShift = 28;

    std::uint32_t value_ = 0;
};

/// `kFirstWins`, `kTie` or `kSecondWins` of two five-card hands: an exact tie of one pair goes to the first.
int compareHands(Strength first, Strength second, StraightRanking ranking);
/// The same of two fronts: exactly equal high cards go to the first, equal threes to the second.
int compareFronts(Strength first, Strength second);
/// A front against the middle behind it.
int compareFrontToMiddle(Strength front, Strength middle);

}  // namespace poker
