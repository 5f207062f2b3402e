#include "rules/poker.h"

namespace poker {

std::vector<std::int64_t> Poker::getChipsFromAmount(std::int64_t amount) {
    constexpr std::int64_t kLargestChip = 100'000'000'000'000;
    constexpr std::int64_t kSmallestChip = 10;

    // The denominations are the powers of ten and their halves: ... 1000, 500, 100, 50, 10.
    std::vector<std::int64_t> chips;
    for (std::int64_t power = kLargestChip; amount >= kSmallestChip; power /= 10) {
        for (const std::int64_t chip : {power, power / 2}) {
            for (; chip >= kSmallestChip && amount >= chip; amount -= chip) chips.push_back(chip);
        }
    }
    return chips;
}

}  // namespace poker
