#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace poker {

/// 0 to 51: Ace to King of spades, then of hearts, clubs and diamonds. The rules may give any answer for
/// another code, but it does them no harm.
using CardCode = std::int32_t;
using CardList = std::vector<CardCode>;
/// A list of cards, or some of one, to be read.
using Cards = std::span<const CardCode>;

inline constexpr int kDeckSize = 52;
inline constexpr int kCardsPerSuit = 13;

inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kHighAce = 14;

enum class Suit : std::int32_t { Diamonds = 1, Clubs = 2, Hearts = 3, Spades = 4 };

constexpr bool isCardCode(CardCode code) {
    return code >= 0 && code < kDeckSize;
}

/// Lifts a number whose Ace is 1 to a rank, whose Ace is 14.
constexpr int aceHigh(int number) {
    return number == kAce ? kHighAce : number;
}

struct Card {
    constexpr explicit Card(CardCode cardCode) : code(cardCode) {}

    /// 1 (Ace) to 13 (King), whatever the code.
    constexpr int number() const { return static_cast<int>(index() % kCardsPerSuit) + 1; }
    /// 2 to 14 (Ace).
    constexpr int rank() const { return aceHigh(number()); }
    /// 0 (spades) to 3 (diamonds).
    constexpr std::uint32_t suitIndex() const { return index() / kCardsPerSuit; }
    constexpr Suit suit() const { return static_cast<Suit>(4 - suitIndex() % 4); }

    /// Ascending by rank, and by suit among equal ranks.
    static constexpr bool before(const Card& a, const Card& b) {
        return a.rank() != b.rank() ? a.rank() < b.rank() : a.suit() < b.suit();
    }

    CardCode code;

private:
    constexpr std::uint32_t index() const { return static_cast<std::uint32_t>(code); }
};

template <std::size_t Count>
constexpr bool isOneSuit(std::span<const CardCode, Count> cards) {
    // Collects the differences rather than stopping at the first: on random hands that branch mispredicts.
    std::uint32_t differences = 0;
#pragma GCC unroll 5
    for (const CardCode code : cards) differences |= Card(code).suitIndex() ^ Card(cards[0]).suitIndex();
    return differences == 0;
}

/// The `Count` cards from `position` on. Throws `std::out_of_range` when the list ends before them.
template <std::size_t Count>
constexpr std::span<const CardCode, Count> take(Cards cards, std::size_t position = 0) {
    if (cards.size() < position + Count) throw std::out_of_range("too few cards");
    return cards.subspan(position).first<Count>();
}

}  // namespace poker
