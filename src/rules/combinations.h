#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/arrangement.h"
#include "rules/poker_hand.h"
#include "rules/rank_sets.h"

namespace poker {

/// The five-card combinations of at most thirteen cards, filed by type in the order of their positions. Each
/// combination is classified once, and its type stays known by its positions, so that the combinations of
/// some of the cards are filed again without classifying them anew. Only the constructor allocates, unless
/// hands are added to the thirteen cards' worth.
class Combinations {
public:
    using Hand = std::array<CardCode, kHandSize>;
    /// Some positions of the analysed cards, one bit each.
    using Positions = std::uint16_t;
    /// A kept hand and the positions of its cards. A hand added from elsewhere has those of its cards that
    /// were analysed.
    struct Entry {
        Hand hand;
        Positions positions;
    };
    /// A set of types, one bit each.
    using Types = std::bitset<kPokerHandCount>;

    static constexpr std::size_t kMostCards = kArrangementSize;
    /// The combinations of thirteen cards.
    static constexpr std::size_t kMostHands = 1287;

    Combinations();

    /// Which types an analysis keeps the hands of: every type from the weakest kept on, or only the strongest
    /// type that occurs, if it is no weaker.
    enum class Kept { FromWeakest, Strongest };

    /// Starts afresh. Types below `weakestKept` are noted as occurring, but their hands are not kept. More
    /// than thirteen cards throw `std::length_error`.
    void analyse(Cards cards, PokerHand weakestKept, Kept kept = Kept::FromWeakest);
    /// Starts afresh with the cards of `whole` at `positions`, whose combinations `whole` has classified.
    void analyseWithin(const Combinations& whole, Positions positions, PokerHand weakestKept);

    /// Whether the last analysis was of exactly these cards.
    bool holds(Cards cards) const;
    /// The positions of all the analysed cards.
    Positions everyPosition() const { return static_cast<Positions>((1u << count_) - 1); }
    /// The types of the combinations of the cards at `positions`.
    Types typesWithin(Positions positions) const;

    /// The types that occur.
    const Types& types() const { return occurs_; }
    /// Whether the last analysis met the type.
    bool occurs(PokerHand type) const;
    /// The strongest type that occurs, else `ZITCH`.
    PokerHand strongest() const;
    /// Empty for a value that is no type.
    std::span<const Entry> of(PokerHand type) const;

    void add(PokerHand type, Cards cards);
    void clear(PokerHand type);

private:
    struct Start;

    /// Classifies the combinations of the cards by `typeOf`, which learns their positions in the analysis
    /// that the cards come from, given as the bit of each card there.
    template <class TypeOf>
    void file(PokerHand weakestKept, Kept kept, const std::array<Positions, kMostCards>& origins,
              const TypeOf& typeOf);
    Positions positionsOfCards(Cards cards) const;

    /// What a card brings to a hand: its rank, its suit, how far its rank's count is shifted in a start's
    /// counts, and the one that it adds there.
    struct Face {
        RankMask rank;
        std::uint32_t suit;
        std::uint32_t countShift;
        std::uint64_t count;
    };

    std::array<CardCode, kMostCards> cards_{};
    /// What each card brings, looked up once.
    std::array<Face, kMostCards> faces_{};
    std::size_t count_ = 0;
    Types occurs_;
    /// The type of the combination at each set of positions that has five. Only those of the last analysis
    /// are written, and only they are read, so the rest is left as it is.
    std::array<std::uint8_t, std::size_t{1} << kMostCards> typeAt_;
    /// The kept hands by type: those of type `t` from `begin_[t]` to `begin_[t + 1]`.
    std::vector<Entry> entries_;
    std::array<std::size_t, kPokerHandCount + 1> begin_{};
};

}  // namespace poker
