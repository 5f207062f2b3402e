/*
 * Checks the spread of the numbers drawn, and that a seed makes them repeatable.
 */
#include "base/chance.h"

#include <gtest/gtest.h>

#include <vector>

namespace base {
namespace {

TEST(Chance, DrawsEveryNumberBelowTheLimitAndNoOther) {
    for (const unsigned limit : {1U, 2U, 3U, 15U, 62U}) {
        std::vector<int> counts(limit);
        // Enough draws to refill the system's words many times over.
        for (unsigned draw = 0; draw < 200 * limit; ++draw) {
            // Each number is expected about 200 times, so a missing one means a fault and not bad
            // luck. A limit of 1 leaves only 0.
            const unsigned number = drawBelow(limit);
            ASSERT_LT(number, limit);
            ++counts[number];
        }
        for (unsigned number = 0; number < limit; ++number)
            EXPECT_GT(counts[number], 0) << number << " of " << limit;
    }
}

TEST(Chance, ASeedDrawsTheSameNumbersAgain) {
    // The seeded object is not passed to `drawBelow`, which draws from it all the same. Seeding it
    // again starts its sequence afresh.
    const auto draws = [](SeededChance& chance, unsigned seed) {
        chance.seed(seed);
        std::vector<unsigned> numbers;
        for (int draw = 0; draw < 32; ++draw) numbers.push_back(drawBelow(1'000));
        return numbers;
    };
    SeededChance chance;
    const std::vector<unsigned> first = draws(chance, 7);
    EXPECT_EQ(draws(chance, 7), first);
    EXPECT_NE(draws(chance, 8), first);
}

}  // namespace
}  // namespace base
