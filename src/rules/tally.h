#pragma once

#include <bit>
#include <cstdint>

#include "rules/card.h"

namespace poker {

/// How many cards of each number a hand holds, as one hexadecimal digit per number with the Ace's lowest:
/// A 2 2 5 is 0x10021.
class Tally {
public:
    template <std::size_t Count>
    constexpr explicit Tally(std::span<const CardCode, Count> hand) {
        static_assert(Count < 16, "a count must fit in one digit");
#pragma GCC unroll 5
        for (const CardCode code : hand) {
            const int number = Card(code).number();
            digits_ += std::uint64_t{1} << shiftOf(number);
        }
    }

    constexpr int count(int number) const {
        return static_cast<int>(digits_ >> shiftOf(number) & 0xF);
    }

    /// The digits with the Ace's moved to the top. Of two hands of one size, the one that wins card by card
    /// from the highest down has the greater value.
    constexpr std::uint64_t highCardValue() const {
        return digits_ >> kDigitBits | (digits_ & 0xF) << shiftOf(kKing);
    }

private:
    static constexpr int kDigitBits = 4;

    static constexpr int shiftOf(int number) {
        return kDigitBits * (number - kAce);
    }

    std::uint64_t digits_ = 0;
};

}  // namespace poker
