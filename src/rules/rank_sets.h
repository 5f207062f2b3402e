#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/card.h"
#include "rules/poker_hand.h"

namespace poker {

/// A set of ranks: bit `rank - 1`, from the Two (bit 1) up to the Ace (bit 13). Bit 0 is for an Ace that
/// counts as one, which only the strength of A-2-3-4-5 uses.
using RankMask = std::uint32_t;

inline constexpr RankMask kHighAceBit = RankMask{1} << (kHighAce - 1);
inline constexpr RankMask kLowAceBit = 1;
/// Every rank from the Two to the Ace.
inline constexpr RankMask kEveryRank = (kHighAceBit << 1) - (RankMask{1} << 1);

constexpr RankMask rankBit(int rank) {
    return RankMask{1} << (rank - 1);
}

/// The rank of the highest bit of a set that is not empty.
constexpr int highestRank(RankMask ranks) {
    return std::bit_width(ranks);
}

/// The ranks of a few cards (a hand holds at most five) as four sets: the ranks held at least once, twice,
/// three times and four times, each a `RankMask` in its own 16-bit lane of one word. A card joins all four
/// at once: each lane takes its rank where the lane below already held it. The suits are kept apart, as the
/// suit that every card shares.
class RankSets {
public:
    static constexpr int kLaneBits = 16;

    constexpr RankSets() = default;

    template <std::size_t Count>
    constexpr explicit RankSets(std::span<const CardCode, Count> cards) {
#pragma GCC unroll 5
        for (const CardCode code : cards) add(code);
    }

    /// A code outside the deck reads as a card of the deck, whichever.
    constexpr void add(CardCode code) {
        const std::uint64_t card = kCards[static_cast<std::uint32_t>(code) % kCards.size()];
        lanes_ |= (lanes_ << kLaneBits | kEveryRank) & card;
        suits_ &= card;
    }

    /// The ranks held at least `count` times, 1 to 4.
    constexpr RankMask atLeast(int count) const {
        return static_cast<RankMask>(lanes_ >> kLaneBits * (count - 1)) & kEveryRank;
    }

    constexpr bool isOneSuit() const {
        return (suits_ & kSuitBits) != 0;
    }

    /// Whether the cards are `length` ranks in a row, each held once, with the Ace at either end but never
    /// inside.
    constexpr bool isRun(int length) const {
        const RankMask ranks = atLeast(1);
        const RankMask run = (RankMask{1} << length) - 1;
        return ranks == std::uint64_t{run} << std::countr_zero(ranks) || ranks == lowAceRun(length);
    }

    /// The type that equal ranks alone give. Each pattern has its own count of matching couples: one for a
    /// pair, three for a three, six for a four, and so two for two pairs and four for a full house.
    constexpr PokerHand pattern() const {
        const int matches = fewRanks(atLeast(2)) + 2 * fewRanks(atLeast(3)) + 3 * fewRanks(atLeast(4));
        return kByMatches[std::min<std::size_t>(static_cast<std::size_t>(matches), kByMatches.size() - 1)];
    }

    /// The type of five cards.
    constexpr PokerHand handType() const {
        using enum PokerHand;
        if (isRun(5)) return isOneSuit() ? STRAIGHT_FLUSH : STRAIGHT;
        return isOneSuit() ? FLUSH : pattern();
    }

    /// A-2-3-4-5 for five cards, A-2-3 for three, with the Ace high.
    static constexpr RankMask lowAceRun(int length) {
        return kHighAceBit | ((RankMask{1} << (length - 1)) - 1) << 1;
    }

private:
    static constexpr std::array kByMatches{PokerHand::ZITCH,      PokerHand::ONE_PAIR,
                                           PokerHand::TWO_PAIRS,  PokerHand::THREE_OF_A_KIND,
                                           PokerHand::FULL_HOUSE, PokerHand::FOUR_OF_A_KIND};
    static constexpr std::uint64_t kEveryLane = 0x0001'0001'0001'0001;
    /// A card's suit takes the free lowest bit of one lane.
    static constexpr std::uint64_t kSuitBits = kEveryLane;

    /// Each card's rank in every lane, and its suit. Sixty-four entries, so that any code reads one.
    static constexpr std::array<std::uint64_t, 64> kCards = [] {
        std::array<std::uint64_t, 64> cards{};
        for (std::size_t index = 0; index < cards.size(); ++index) {
            const Card card(static_cast<CardCode>(index % kDeckSize));
            cards[index] = rankBit(card.rank()) * kEveryLane | std::uint64_t{1}
                                                                   << kLaneBits * card.suitIndex();
        }
        return cards;
    }();

    /// How many ranks a set holds that has at most two, as the sets of a few cards above the first do.
    static constexpr int fewRanks(RankMask ranks) {
        return (ranks != 0) + ((ranks & (ranks - 1)) != 0);
    }

    std::uint64_t lanes_ = 0;
    std::uint64_t suits_ = ~std::uint64_t{0};
};

}  // namespace poker
