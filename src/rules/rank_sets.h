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

/// How often each rank occurs among a few cards, as three rank sets that count in binary: a rank's count is
/// its bit in `ones_`, plus twice its bit in `twos_`, plus four times its bit in `fours_`. Three or five
/// cards are added as full adders of sets, so that no card waits for the one before it. The suits are kept
/// apart, as the suit that every card shares.
class RankSets {
public:
    /// What a card brings: its rank, and its suit as one of four bits.
    struct Face {
        RankMask rank;
        std::uint32_t suit;
    };

    /// A code outside the deck reads as a card of the deck, whichever.
    static constexpr Face faceOf(CardCode code) {
        return kFaces[static_cast<std::uint32_t>(code) % kFaces.size()];
    }

    template <std::size_t Count>
    requires(Count == 3 || Count == 5) constexpr explicit RankSets(std::span<const CardCode, Count> cards) {
        // Three sets make a sum and a carry; for five cards, the sum and two more another.
        const RankMask r0 = rankOf(cards[0]), r1 = rankOf(cards[1]), r2 = rankOf(cards[2]);
        const RankMask sum = r0 ^ r1 ^ r2, carry = (r0 & r1) | (r2 & (r0 ^ r1));
        suits_ = suitOf(cards[0]) & suitOf(cards[1]) & suitOf(cards[2]);
        if constexpr (Count == 5) {
            const RankMask r3 = rankOf(cards[3]), r4 = rankOf(cards[4]);
            const RankMask carry2 = (sum & r3) | (r4 & (sum ^ r3));
            ones_ = sum ^ r3 ^ r4;
            twos_ = carry ^ carry2;
            fours_ = carry & carry2;
            suits_ &= suitOf(cards[3]) & suitOf(cards[4]);
        } else {
            ones_ = sum;
            twos_ = carry;
        }
        // A pair matches once, a three three times and a four six times; five cards hold at most two
        // ranks twice or three times, one three and one four.
        const int pairsOrThrees = (twos_ != 0) + ((twos_ & (twos_ - 1)) != 0);
        matches_ = pairsOrThrees + 2 * ((ones_ & twos_) != 0) + 6 * (fours_ != 0);
    }

    /// The ranks held at least `count` times, 1 to 4.
    constexpr RankMask atLeast(int count) const {
        switch (count) {
            case 1: return ones_ | twos_ | fours_;
            case 2: return twos_ | fours_;
            case 3: return (ones_ & twos_) | fours_;
            default: return fours_;
        }
    }

    constexpr bool isOneSuit() const { return suits_ != 0; }

    /// Whether the cards are `length` ranks in a row, each held once, with the Ace at either end but never
    /// inside.
    constexpr bool isRun(int length) const { return isRunOf(atLeast(1), length); }

    /// The type that equal ranks alone give.
    constexpr PokerHand pattern() const { return patternOf(matches_); }

    /// The type of five cards.
    constexpr PokerHand handType() const { return typeOf(isRun(5), isOneSuit(), matches_); }

    /// Whether a set of ranks is `length` ranks in a row, with the Ace at either end but never inside.
    static constexpr bool isRunOf(RankMask ranks, int length) {
        const RankMask run = (RankMask{1} << length) - 1;
        return ranks == std::uint64_t{run} << std::countr_zero(ranks) || ranks == lowAceRun(length);
    }

    /// The type of five cards that are a run or not, of one suit or not, and match in so many ways.
    static constexpr PokerHand typeOf(bool run, bool suited, int matches) {
        // Both tests and the pattern are always worked out, and one is picked: which of them decides a random
        // hand cannot be foreseen.
        using enum PokerHand;
        static_assert(static_cast<int>(STRAIGHT_FLUSH) == static_cast<int>(STRAIGHT) + 4 &&
                      static_cast<int>(FLUSH) == static_cast<int>(STRAIGHT) + 1);
        const int special = static_cast<int>(STRAIGHT) + suited * (1 + 3 * run);
        return static_cast<PokerHand>(run || suited ? special : static_cast<int>(patternOf(matches)));
    }

    /// Each pattern has its own count of matching couples: one for a pair, three for a three, six for a four,
    /// and so two for two pairs and four for a full house.
    static constexpr PokerHand patternOf(int matches) {
        return kByMatches[static_cast<std::uint32_t>(matches) % kByMatches.size()];
    }

    /// A-2-3-4-5 for five cards, A-2-3 for three, with the Ace high.
    static constexpr RankMask lowAceRun(int length) {
        return kHighAceBit | ((RankMask{1} << (length - 1)) - 1) << 1;
    }

private:
    /// Sixteen entries, so that any count of matches reads one: five cards match in at most ten ways, as
    /// five of one rank would. Five does not occur; from six on, the cards hold a rank four times or more.
    static constexpr std::array<PokerHand, 16> kByMatches = [] {
        using enum PokerHand;
        std::array<PokerHand, 16> types{ZITCH, ONE_PAIR, TWO_PAIRS, THREE_OF_A_KIND, FULL_HOUSE};
        std::fill(types.begin() + 5, types.end(), FOUR_OF_A_KIND);
        return types;
    }();
    /// Sixty-four entries, so that any code reads one.
    static constexpr std::array<Face, 64> kFaces = [] {
        std::array<Face, 64> faces{};
        for (std::size_t index = 0; index < faces.size(); ++index) {
            const Card card(static_cast<CardCode>(index % kDeckSize));
            faces[index] = {rankBit(card.rank()), 1u << card.suitIndex()};
        }
        return faces;
    }();

    static constexpr RankMask rankOf(CardCode code) { return faceOf(code).rank; }
    static constexpr std::uint32_t suitOf(CardCode code) { return faceOf(code).suit; }

    RankMask ones_ = 0;
    RankMask twos_ = 0;
    RankMask fours_ = 0;
    /// In how many ways two of the cards share a rank.
    int matches_ = 0;
    std::uint32_t suits_ = ~std::uint32_t{0};
};

}  // namespace poker
