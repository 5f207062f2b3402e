#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/card.h"
#include "rules/poker_hand.h"

namespace poker {

/// A set of ranks: bit `rank - 1`, from the Two (bit 1) up to the Ace (bit 13).
using RankMask = std::uint32_t;

inline constexpr RankMask kHighAceBit = RankMask{1} << (kHighAce - 1);
/// Every rank from the Two to the Ace.
inline constexpr RankMask kEveryRank = (kHighAceBit << 1) - (RankMask{1} << 1);

constexpr RankMask rankBit(int rank) {
    return RankMask{1} << (rank - 1);
}

/// The rank of the highest bit of a set that is not empty.
constexpr int highestRank(RankMask ranks) {
    return std::bit_width(ranks);
}

/// A-2-3-4-5 for five cards, A-2-3 for three, with the Ace high.
constexpr RankMask lowAceRun(int length) {
    return kHighAceBit | ((RankMask{1} << (length - 1)) - 1) << 1;
}

/// Whether a set of ranks is `length` ranks in a row, with the Ace at either end but never inside.
constexpr bool isRunOf(RankMask ranks, int length) {
    const RankMask run = (RankMask{1} << length) - 1;
    return ranks == std::uint64_t{run} << std::countr_zero(ranks) || ranks == lowAceRun(length);
}

/// Sixteen entries, so that any count of matches reads one: five cards match in at most ten ways, as
/// five of one rank would. Five does not occur; from six on, the cards hold a rank four times or more.
inline constexpr std::array<PokerHand, 16> kTypeByMatches = [] {
    using enum PokerHand;
    std::array<PokerHand, 16> types{ZITCH, ONE_PAIR, TWO_PAIRS, THREE_OF_A_KIND, FULL_HOUSE};
    std::fill(types.begin() + 5, types.end(), FOUR_OF_A_KIND);
    return types;
}();
/// Each pattern has its own count of matching couples: one for a pair, three for a three, six for a four,
/// and so two for two pairs and four for a full house.
constexpr PokerHand patternOf(int matches) {
    return kTypeByMatches[static_cast<std::uint32_t>(matches) % kTypeByMatches.size()];
}

/// The type of five cards that are a run or not, of one suit or not, and match in so many ways.
constexpr PokerHand typeOf(bool run, bool suited, int matches) {
    // Both tests and the pattern are always worked out, and one is picked: which of them decides a random
    // hand cannot be foreseen.
    using enum PokerHand;
    static_assert(static_cast<int>(STRAIGHT_FLUSH) == static_cast<int>(STRAIGHT) + 4 &&
                  static_cast<int>(FLUSH) == static_cast<int>(STRAIGHT) + 1);
    const int special = static_cast<int>(STRAIGHT) + suited * (1 + 3 * run);
    return static_cast<PokerHand>(run || suited ? special : static_cast<int>(patternOf(matches)));
}

/// All that decides the type of five cards, as one number below `kTypeKeys`: in its lowest three bits how
/// many of them repeat a rank held before, then whether some rank is held twice or three times beside
/// another, whether they share a suit, whether they run, and whether they run as A-2-3-4-5.
inline constexpr int kTwoRepeatedKeyBit = 3;
inline constexpr int kSuitedKeyBit = 4;
inline constexpr int kRunKeyBit = 5;
inline constexpr int kLowAceRunKeyBit = 6;
inline constexpr std::size_t kTypeKeys = 128;

/// How many ways five cards match, of which so many repeat a rank: one for a pair, two for two pairs or a
/// three, three for a full house or a four, four for five of one rank; two ranks held more than once tell
/// two pairs from a three and a full house from a four.
constexpr int matchesOf(std::uint32_t repeats, bool twoRepeated) {
    constexpr std::array<int, 8> kAlone{0, 1, 3, 6, 6, 6, 6, 6}, kBeside{0, 1, 2, 4, 4, 4, 4, 4};
    return (twoRepeated ? kBeside : kAlone)[repeats % 8];
}

/// The bits of a type key that a set of five cards' ranks decides, by the set shifted down to bit 0: how many
/// cards repeat a rank, and whether the ranks run. Looked up rather than worked out, like the type below:
/// which test decides a random hand cannot be foreseen.
inline constexpr std::array<std::uint8_t, 1 << 13> kRankKeyBits = [] {
    std::array<std::uint8_t, 1 << 13> bits{};
    for (RankMask below = 1; below < bits.size(); ++below) {
        const RankMask ranks = below << 1;
        const int held = std::popcount(ranks);
        const auto repeats = static_cast<std::uint32_t>(held <= 5 ? 5 - held : 0);
        bits[below] = static_cast<std::uint8_t>(repeats | std::uint32_t{isRunOf(ranks, 5)} << kRunKeyBit |
                                                std::uint32_t{ranks == lowAceRun(5)} << kLowAceRunKeyBit);
    }
    return bits;
}();

/// The bit of a type key that a set of five cards' repeated ranks decides, by the set shifted down to bit 0:
/// whether it holds two ranks. Looked up beside the ranks' bits rather than counted after them.
inline constexpr std::array<std::uint8_t, 1 << 13> kRepeatedKeyBits = [] {
    std::array<std::uint8_t, 1 << 13> bits{};
    for (RankMask below = 0; below < bits.size(); ++below)
        bits[below] =
            static_cast<std::uint8_t>(std::uint32_t{std::popcount(below) >= 2} << kTwoRepeatedKeyBit);
    return bits;
}();

/// How many ways the cards of a type key match.
constexpr int matchesOfKey(std::uint32_t key) {
    return matchesOf(key % 8, (key >> kTwoRepeatedKeyBit & 1) != 0);
}

/// The type of each key.
inline constexpr std::array<PokerHand, kTypeKeys> kTypeByKey = [] {
    std::array<PokerHand, kTypeKeys> types{};
    for (std::uint32_t key = 0; key < kTypeKeys; ++key)
        types[key] = typeOf((key >> kRunKeyBit & 1) != 0, (key >> kSuitedKeyBit & 1) != 0, matchesOfKey(key));
    return types;
}();

/// How often each rank occurs among a few cards, as three rank sets that count in binary: a rank's count is
/// its bit in `ones_`, plus twice its bit in `twos_`, plus four times its bit in `fours_`. Three or five
/// cards are added as full adders of sets, so that no card waits for the one before it; their suits are
/// counted alongside, and kept as the suit that every card shares.
class RankSets {
public:
    /// What a card brings: its rank, and its suit as one of four bits.
    struct Face {
        RankMask rank;
        std::uint32_t suit;
    };

    /// A code outside the deck reads as a card of the deck, whichever.
    static constexpr Face faceOf(CardCode code) {
        const std::uint32_t word = wordOf(code);
        return {word & kEveryRank, word >> kSuitShift};
    }

    template <std::size_t Count>
    requires(Count == 3 || Count == 5) constexpr explicit RankSets(std::span<const CardCode, Count> cards) {
        // Three sets make a sum and a carry; for five cards, the sum and two more another. Each card's rank
        // and suit come in one word, so the suits are counted alongside the ranks: the suit of all three
        // cards is counted three times, in the ones and the twos, that of all five five times, in the ones
        // and the fours.
        const std::uint32_t w0 = wordOf(cards[0]), w1 = wordOf(cards[1]), w2 = wordOf(cards[2]);
        const std::uint32_t sum = w0 ^ w1 ^ w2, carry = (w0 & w1) | (w2 & (w0 ^ w1));
        if constexpr (Count == 5) {
            const std::uint32_t w3 = wordOf(cards[3]), w4 = wordOf(cards[4]);
            const std::uint32_t carry2 = (sum & w3) | (w4 & (sum ^ w3));
            const std::uint32_t ones = sum ^ w3 ^ w4, fours = carry & carry2;
            ones_ = ones & kEveryRank;
            twos_ = (carry ^ carry2) & kEveryRank;
            fours_ = fours & kEveryRank;
            suits_ = (ones & fours) >> kSuitShift;
        } else {
            ones_ = sum & kEveryRank;
            twos_ = carry & kEveryRank;
            suits_ = (sum & carry) >> kSuitShift;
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

    /// In how many ways two of the cards share a rank.
    constexpr int matches() const { return matches_; }

    /// The type that equal ranks alone give.
    constexpr PokerHand pattern() const { return patternOf(matches_); }

    /// The type key of five cards.
    constexpr std::uint32_t typeKey() const {
        // Five cards hold at most one rank four times or more, and then no other twice.
        return kRankKeyBits[atLeast(1) >> 1 & 0x1FFF] | kRepeatedKeyBits[atLeast(2) >> 1 & 0x1FFF] |
               std::uint32_t{isOneSuit()} << kSuitedKeyBit;
    }

    /// The type of five cards.
    constexpr PokerHand handType() const { return kTypeByKey[typeKey()]; }

private:
    /// A card's suit bit stands above its rank's in its word.
    static constexpr int kSuitShift = 16;

    /// An entry for each value of a code's lowest byte, which is all that is read of it.
    static constexpr std::array<std::uint32_t, 256> kWords = [] {
        std::array<std::uint32_t, 256> words{};
        for (std::size_t index = 0; index < words.size(); ++index) {
            const Card card(static_cast<CardCode>(index % kDeckSize));
            words[index] = rankBit(card.rank()) | 1u << (kSuitShift + card.suitIndex());
        }
        return words;
    }();

    static constexpr std::uint32_t wordOf(CardCode code) { return kWords[static_cast<std::uint8_t>(code)]; }

    RankMask ones_ = 0;
    RankMask twos_ = 0;
    RankMask fours_ = 0;
    /// In how many ways two of the cards share a rank.
    int matches_ = 0;
    std::uint32_t suits_ = ~std::uint32_t{0};
};

}  // namespace poker
