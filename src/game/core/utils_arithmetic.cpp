/*
 * Does integer arithmetic that stops at a limit instead of overflowing. The 32-bit operations
 * compute in 64 bits, where no sum, difference or product of two ints overflows, and then narrow
 * through one clamp. The 64-bit ones lean on the chip functions of `base`.
 */
#include <algorithm>
#include <cmath>

#include "base/chips.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

// Lies below the largest int, 2,147,483,647, so the cast after the clamp loses nothing. It serves
// both signs.
constexpr std::int64_t kMost32 = 2'000'000'000;
constexpr std::int64_t kLargestFactor = base::kMostChips / 100;

}  // namespace

int Utils::intFromInt64(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -kMost32, kMost32));
}

int Utils::sumTwoWithMinMax(int a, int b) {
    return intFromInt64(std::int64_t{a} + b);
}

int Utils::substractTwoWithMinMax(int a, int b) {
    return intFromInt64(std::int64_t{a} - b);
}

int Utils::timeTwoWithMinMax(int a, int b) {
    return intFromInt64(std::int64_t{a} * b);
}

int Utils::timeTwoFloatWithMinMax(int a, float factor) {
    // Clamped while still a float: converting one that no integer can hold is undefined.
    const float product = static_cast<float>(a) * factor;
    // NaN is tested first because a clamp lets it through. The limits are compared as doubles,
    // which hold 2,000,000,000 exactly.
    return std::isnan(product) ? 0 : static_cast<int>(std::clamp<double>(product, -kMost32, kMost32));
}

std::int64_t Utils::sumTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    return base::addChips(a, b);
}

std::int64_t Utils::substractTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    return base::subtractChips(a, b);
}

std::int64_t Utils::timeTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    return base::multiplyChips(std::min(a, kLargestFactor), std::min(b, kLargestFactor));
}

}  // namespace sanvoria
