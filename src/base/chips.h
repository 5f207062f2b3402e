#pragma once

#include <algorithm>
#include <cstdint>

namespace base {

/// Chip amounts saturate at plus or minus this, so that two of them always add up within 64 bits.
inline constexpr std::int64_t kMostChips = 4'000'000'000'000'000'000;

constexpr std::int64_t clampChips(std::int64_t amount) {
    return std::clamp(amount, -kMostChips, kMostChips);
}

constexpr std::int64_t addChips(std::int64_t a, std::int64_t b) {
    return clampChips(clampChips(a) + clampChips(b));
}

constexpr std::int64_t subtractChips(std::int64_t a, std::int64_t b) {
    return clampChips(clampChips(a) - clampChips(b));
}

constexpr std::int64_t multiplyChips(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kMostChips : -kMostChips;
    return clampChips(product);
}

}  // namespace base
