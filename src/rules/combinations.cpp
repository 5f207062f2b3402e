#include "rules/combinations.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <type_traits>

namespace poker {
namespace {

using Positions = Combinations::Positions;

/// Through 32 unsigned bits, which widen at no cost. A value that is no type gives an index beyond them all.
constexpr std::size_t indexOf(PokerHand type) {
    return static_cast<std::uint32_t>(type);
}

constexpr Positions bitOf(std::size_t position) {
    return static_cast<Positions>(1u << position);
}

/// The bit of each position.
constexpr std::array<Positions, Combinations::kMostCards> kOwnBits = [] {
    std::array<Positions, Combinations::kMostCards> bits{};
    for (std::size_t position = 0; position < bits.size(); ++position) bits[position] = bitOf(position);
    return bits;
}();

/// Whether each set of ranks is four ranks within five in a row, the Ace high or low, by the set shifted
/// down to bit 0: four cards that some fifth could make a straight. Looked up, as whether a random four can
/// cannot be foreseen.
constexpr std::array<bool, 1 << 13> kFourWithinFive = [] {
    std::array<bool, 1 << 13> within{};
    for (RankMask below = 1; below < within.size(); ++below) {
        const RankMask ranks = below << 1;
        const bool spansFive = ranks >> std::countr_zero(ranks) < (RankMask{1} << kHandSize);
        within[below] = std::popcount(ranks) == 4 && (spansFive || (ranks & ~lowAceRun(kHandSize)) == 0);
    }
    return within;
}();

}  // namespace

Combinations::Combinations() {
    entries_.reserve(kMostHands);
}

/// The start of a five, as the loops below grow it one card at a time: all that a fifth card needs to
/// learn the type of the five.
struct Combinations::Start {
    RankMask ranks = 0;
    /// Four bits a rank, at four times its bit: how many of its cards the start holds.
    std::uint64_t counts = 0;
    /// In how many ways two of the cards share a rank.
    int matches = 0;
    std::uint32_t suits = ~std::uint32_t{0};

    /// How many cards of its rank the start holds already: as many as the card matches.
    int countOf(const Face& card) const { return static_cast<int>(counts >> card.countShift & 0xF); }

    Start with(const Face& card) const {
        return {ranks | card.rank, counts + card.count, matches + countOf(card), suits & card.suit};
    }

    /// Whether four cards and some fifth could make a straight or a flush: the four share a suit, or they are
    /// four different ranks within five in a row.
    bool mayRunOrShareASuit() const { return suits != 0 || kFourWithinFive[ranks >> 1 & 0x1FFF]; }

    /// The type of the four cards of this start and a fifth.
    PokerHand typeWith(const Face& fifth) const {
        return typeOf(isRunOf(ranks | fifth.rank, kHandSize), (suits & fifth.suit) != 0,
                      matches + countOf(fifth));
    }

    /// The type of the four cards of this start and a fifth, when they cannot run or share a suit.
    PokerHand patternWith(const Face& fifth) const { return patternOf(matches + countOf(fifth)); }
};

template <class TypeOf>
void Combinations::file(PokerHand weakestKept, Kept keptTypes,
                        const std::array<Positions, kMostCards>& origins, const TypeOf& typeOf) {
    // The kept hands' positions in the order of the positions, and how many each type keeps.
    std::array<Positions, kMostHands> kept;
    std::size_t keptCount = 0;
    std::array<std::size_t, kPokerHandCount> perType{};
    // Whether each type occurs: stored, not shifted in.
    std::array<bool, kPokerHandCount> seen{};

    // Five loops rather than a recursion: each card joins the start of the cards before it once, and its bit
    // the positions before it, here and where it came from.
    const std::size_t n = count_;
    for (std::size_t a = 0; a + 5 <= n; ++a) {
        const Start startA = Start().with(faces_[a]);
        for (std::size_t b = a + 1; b + 4 <= n; ++b) {
            const Start startB = startA.with(faces_[b]);
            const auto twoBits = static_cast<Positions>(bitOf(a) | bitOf(b));
            const auto twoOrigins = static_cast<Positions>(origins[a] | origins[b]);
            for (std::size_t c = b + 1; c + 3 <= n; ++c) {
                const Start startC = startB.with(faces_[c]);
                const auto threeBits = static_cast<Positions>(twoBits | bitOf(c));
                const auto threeOrigins = static_cast<Positions>(twoOrigins | origins[c]);
                for (std::size_t d = c + 1; d + 2 <= n; ++d) {
                    const Start startD = startC.with(faces_[d]);
                    const auto fourBits = static_cast<Positions>(threeBits | bitOf(d));
                    const auto fourOrigins = static_cast<Positions>(threeOrigins | origins[d]);
                    const auto fifths = [&](auto plain) {
                        for (std::size_t e = d + 1; e < n; ++e) {
                            const auto positions = static_cast<Positions>(fourBits | bitOf(e));
                            const auto fromPositions = static_cast<Positions>(fourOrigins | origins[e]);
                            const std::size_t type =
                                indexOf(typeOf(startD, plain(), faces_[e], fromPositions));
                            typeAt_[positions] = static_cast<std::uint8_t>(type);
                            seen[type] = true;
                            // Counted rather than branched on: whether a random hand is kept cannot be
                            // foreseen.
                            kept[keptCount] = positions;
                            keptCount += type >= indexOf(weakestKept);
                        }
                    };
                    // The fours that can neither run nor share a suit have a loop of their own.
                    if (startD.mayRunOrShareASuit())
                        fifths(std::false_type());
                    else
                        fifths(std::true_type());
                }
            }
        }
    }
    occurs_.reset();
    for (std::size_t type = 0; type < seen.size(); ++type) occurs_[type] = seen[type];

    // Each type's hands follow those of the types before it. Counted here, as a count per type in the loop
    // above would make each hand wait for the one before it.
    for (const Positions positions : std::span(kept).first(keptCount)) ++perType[typeAt_[positions]];
    const std::size_t firstFiled =
        keptTypes == Kept::Strongest ? std::max(indexOf(weakestKept), indexOf(strongest())) : 0;
    std::fill_n(perType.begin(), std::min(firstFiled, perType.size()), 0);
    begin_[0] = 0;
    for (std::size_t type = 0; type < perType.size(); ++type) begin_[type + 1] = begin_[type] + perType[type];
    entries_.resize(begin_.back());
    std::array<std::size_t, kPokerHandCount> next{};
    std::copy_n(begin_.begin(), next.size(), next.begin());
    for (const Positions positions : std::span(kept).first(keptCount)) {
        if (typeAt_[positions] < firstFiled) continue;
        Entry& entry = entries_[next[typeAt_[positions]]++];
        entry.positions = positions;
        Positions left = positions;
#pragma GCC unroll 5
        for (CardCode& code : entry.hand) {
            code = cards_[static_cast<std::size_t>(std::countr_zero(left))];
            left &= static_cast<Positions>(left - 1);
        }
    }
}

void Combinations::analyse(Cards cards, PokerHand weakestKept, Kept kept) {
    if (cards.size() > kMostCards) throw std::length_error("more than thirteen cards");
    count_ = std::ranges::copy(cards, cards_.begin()).out - cards_.begin();
    std::ranges::transform(cards, faces_.begin(), [](CardCode code) {
        const auto [rank, suit] = RankSets::faceOf(code);
        const auto shift = static_cast<std::uint32_t>(4 * std::countr_zero(rank));
        return Face{rank, suit, shift, std::uint64_t{1} << shift};
    });
    file(weakestKept, kept, kOwnBits, [](const Start& four, bool plain, const Face& fifth, Positions) {
        return plain ? four.patternWith(fifth) : four.typeWith(fifth);
    });
}

void Combinations::analyseWithin(const Combinations& whole, Positions positions, PokerHand weakestKept) {
    // Where each of the chosen cards stands in `whole`.
    std::array<Positions, kMostCards> wholeBits{};
    count_ = 0;
    for (std::size_t position = 0; position < whole.count_; ++position) {
        if ((positions & bitOf(position)) == 0) continue;
        cards_[count_] = whole.cards_[position];
        faces_[count_] = whole.faces_[position];
        wholeBits[count_++] = bitOf(position);
    }
    file(weakestKept, Kept::FromWeakest, wholeBits, [&](const Start&, bool, const Face&, Positions inWhole) {
        return static_cast<PokerHand>(whole.typeAt_[inWhole]);
    });
}

bool Combinations::holds(Cards cards) const {
    return std::ranges::equal(cards, std::span(cards_).first(count_));
}

Combinations::Types Combinations::typesWithin(Positions positions) const {
    std::array<Positions, kMostCards> chosen{};
    std::size_t count = 0;
    for (std::size_t position = 0; position < count_; ++position)
        if ((positions & bitOf(position)) != 0) chosen[count++] = bitOf(position);

    std::uint32_t types = 0;
    for (std::size_t a = 0; a + 5 <= count; ++a)
        for (std::size_t b = a + 1; b + 4 <= count; ++b) {
            const auto two = static_cast<Positions>(chosen[a] | chosen[b]);
            for (std::size_t c = b + 1; c + 3 <= count; ++c) {
                const auto three = static_cast<Positions>(two | chosen[c]);
                for (std::size_t d = c + 1; d + 2 <= count; ++d) {
                    const auto four = static_cast<Positions>(three | chosen[d]);
                    for (std::size_t e = d + 1; e < count; ++e) types |= 1u << typeAt_[four | chosen[e]];
                }
            }
        }
    return types;
}

bool Combinations::occurs(PokerHand type) const {
    return indexOf(type) < occurs_.size() && occurs_[indexOf(type)];
}

PokerHand Combinations::strongest() const {
    std::size_t index = occurs_.size() - 1;
    while (index > 0 && !occurs_[index]) --index;
    return static_cast<PokerHand>(index);
}

std::span<const Combinations::Entry> Combinations::of(PokerHand type) const {
    if (indexOf(type) >= kPokerHandCount) return {};
    return std::span(entries_).subspan(begin_[indexOf(type)],
                                       begin_[indexOf(type) + 1] - begin_[indexOf(type)]);
}

Combinations::Positions Combinations::positionsOfCards(Cards cards) const {
    Positions positions = 0;
    for (std::size_t position = 0; position < count_; ++position)
        if (std::ranges::find(cards, cards_[position]) != cards.end()) positions |= bitOf(position);
    return positions;
}

void Combinations::add(PokerHand type, Cards cards) {
    Entry entry{.hand = {}, .positions = positionsOfCards(take<kHandSize>(cards))};
    std::ranges::copy(take<kHandSize>(cards), entry.hand.begin());
    const std::size_t end = begin_.at(indexOf(type) + 1);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(end), entry);
    for (std::size_t later = indexOf(type) + 1; later < begin_.size(); ++later) ++begin_[later];
}

void Combinations::clear(PokerHand type) {
    const std::size_t begin = begin_.at(indexOf(type)), end = begin_.at(indexOf(type) + 1);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(begin),
                   entries_.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t later = indexOf(type) + 1; later < begin_.size(); ++later) begin_[later] -= end - begin;
}

}  // namespace poker
