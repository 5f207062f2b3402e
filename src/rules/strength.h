#pragma once

#include <array>
#include <cstdint>

#include "base/diagnostics.h"
#include "rules/arrangement.h"
#include "rules/poker.h"
#include "rules/rank_sets.h"
#include "rules/straight_ranking.h"

namespace poker {

/// How strong a hand is, as one number: its type in the top bits, then the set of ranks that its groups hold
/// (the pair or pairs, the three, the four), then the set of ranks that break a tie after them, and last the
/// tie rules: whether the hand wins an exact tie as the first of a comparison, or as the second. Of two hands
/// the greater number wins; suits never count. Whatever a comparison, a bonus or an arrangement needs to know
/// of a hand is read from here.
class Strength {
public:
    /// Always inlined, so that a comparison ranks its two hands side by side. The ranking decides only where
    /// A-2-3-4-5 ranks; an exact tie of one pair goes to the first hand.
    [[gnu::always_inline]] static constexpr Strength ofHand(std::span<const CardCode, kHandSize> hand,
                                                            StraightRanking ranking) {
        const RankSets ranks(hand);
        const std::uint32_t rankedLow = ranking == StraightRanking::A2345Low ? kRankedLowKeyBit : 0;
        return {kHandRules[ranks.typeKey() | rankedLow], ranks};
    }

    /// For what does not depend on where A-2-3-4-5 ranks: the type, the groups, the ranks of any other hand.
    static constexpr Strength ofHand(std::span<const CardCode, kHandSize> hand) {
        return ofHand(hand, StraightRanking::A2345High);
    }

    /// A front knows no straight or flush. Exactly equal high cards go to the first, equal threes to the
    /// second.
    [[gnu::always_inline]] static constexpr Strength ofFront(std::span<const CardCode, kFrontSize> front) {
        const RankSets ranks(front);
        return {kFrontRules[static_cast<std::uint32_t>(ranks.matches()) % kFrontRules.size()], ranks};
    }

    constexpr PokerHand type() const { return static_cast<PokerHand>(value_ >> kTypeShift); }
    /// The ranks of the pair or pairs, of the three or of the four; none for the other types.
    constexpr RankMask groups() const { return value_ >> kGroupShift & kEveryRank; }
    /// Every rank of the hand where its type looks at them all: high cards, flushes, straights and pairs. A
    /// straight A-2-3-4-5 ranked low leaves its Ace out.
    constexpr RankMask ranks() const { return value_ >> kSingleShift & kEveryRank; }

    /// The number that this hand compares as the first of two, and as the second.
    constexpr std::uint32_t asFirst() const { return value_ & ~kSecondTakesTies; }
    constexpr std::uint32_t asSecond() const { return value_ & ~kFirstTakesTies; }

private:
    static constexpr std::uint32_t kSecondTakesTies = 1;
    static constexpr std::uint32_t kFirstTakesTies = 2;
    static constexpr int kSingleShift = 1;
    static constexpr int kGroupShift = 14;
    static constexpr int kTypeShift = 28;

    /// What a hand's type key decides: the head of its number (its type and its tie rules), and which of its
    /// ranks count beside those held three or four times. A hand that holds a rank three or four times, as
    /// one that matches three times or more does, is compared by that rank alone; any other by its pairs, if
    /// any, and then by every rank. One mask serves the pairs and the singles, as the one hand whose ranks
    /// do not all count, A-2-3-4-5 ranked low, holds no pair.
    struct Rule {
        std::uint32_t head;
        RankMask others;
    };

    static constexpr Rule ruleOf(PokerHand type, int matches, std::uint32_t ties) {
        return {static_cast<std::uint32_t>(type) << kTypeShift | ties, matches >= 3 ? 0 : kEveryRank};
    }

    /// A five's rule, by its type key and whether A-2-3-4-5 ranks low, where it is compared as 2-3-4-5,
    /// below 2-3-4-5-6.
    static constexpr std::uint32_t kRankedLowKeyBit = kTypeKeys;
    static const std::array<Rule, 2 * kTypeKeys> kHandRules;
    /// A front's rule, by how many ways it matches.
    static const std::array<Rule, 16> kFrontRules;

    constexpr Strength(const Rule& rule, const RankSets& ranks)
        : value_(rule.head | (ranks.atLeast(3) | (ranks.atLeast(2) & rule.others)) << kGroupShift |
                 (ranks.atLeast(1) & rule.others) << kSingleShift) {}

    std::uint32_t value_ = 0;
};

inline constexpr std::array<Strength::Rule, 2 * kTypeKeys> Strength::kHandRules = [] {
    std::array<Rule, 2 * kTypeKeys> rules{};
    for (std::uint32_t key = 0; key < rules.size(); ++key) {
        const PokerHand type = kTypeByKey[key % kTypeKeys];
        rules[key] = ruleOf(type, matchesOfKey(key), type == PokerHand::ONE_PAIR ? kFirstTakesTies : 0);
        if ((key >> kLowAceRunKeyBit & 1) != 0 && (key & kRankedLowKeyBit) != 0)
            rules[key].others &= ~kHighAceBit;
    }
    return rules;
}();

inline constexpr std::array<Strength::Rule, 16> Strength::kFrontRules = [] {
    std::array<Rule, 16> rules{};
    for (int matches = 0; matches < static_cast<int>(rules.size()); ++matches) {
        const PokerHand type = patternOf(matches);
        const std::uint32_t ties = type == PokerHand::ZITCH             ? kFirstTakesTies
                                   : type == PokerHand::THREE_OF_A_KIND ? kSecondTakesTies
                                                                        : 0;
        rules[static_cast<std::size_t>(matches)] = ruleOf(type, matches, ties);
    }
    return rules;
}();

/// Shows, while the diagnostics are on, a comparison of two hands of one pair that their singles decided.
void traceHands(Strength first, Strength second, int result);
/// Shows, while the diagnostics are on, a comparison of two high-card fronts.
void traceFronts(Strength first, Strength second, int result);

/// `kFirstWins`, `kTie` or `kSecondWins` of two hands of one kind, five cards or fronts: one comparison of
/// their numbers.
[[gnu::always_inline]] inline int compareStrengths(Strength first, Strength second) {
    const std::uint32_t a = first.asFirst(), b = second.asSecond();
    static_assert(kFirstWins == -1 && kSecondWins == 1);
    return static_cast<int>(a < b) - static_cast<int>(a > b);
}

/// `kFirstWins`, `kTie` or `kSecondWins` of two five-card hands, each ranked under the table's ranking.
[[gnu::always_inline]] inline int compareHands(Strength first, Strength second) {
    const int result = compareStrengths(first, second);
    if (base::Diagnostics::enabled()) [[unlikely]]
        traceHands(first, second, result);
    return result;
}

/// The same of two fronts.
[[gnu::always_inline]] inline int compareFronts(Strength first, Strength second) {
    const int result = compareStrengths(first, second);
    if (base::Diagnostics::enabled()) [[unlikely]]
        traceFronts(first, second, result);
    return result;
}

/// A front against the middle behind it.
int compareFrontToMiddle(Strength front, Strength middle);

}  // namespace poker
