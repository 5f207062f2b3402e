/*
 * Pins down how amounts are written and where arithmetic on them stops. The first test compares
 * finished texts from a table, covering signs, rounding, unit names by language and both ends of
 * the 64-bit range. The second checks that sums, differences and products come to rest at a limit
 * instead of wrapping around; those limits are round numbers below what the integer types could
 * hold.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/utils.h"

namespace sanvoria {
namespace {

constexpr auto kEnglish = Settings::Language::ENGLISH;
constexpr auto kSimplified = Settings::Language::SIMPLIFIED_CHINESE;
constexpr auto kTraditional = Settings::Language::TRADITIONAL_CHINESE;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart in 64 bits, so a formatter that simply negated it to get the digits
// would overflow.
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

// The abbreviated dollar form cuts to whole thousands without rounding, 2,000,999 giving 2,000K,
// and starts at 1,000,000 unless a third argument moves the threshold: with 10,000 there, -10,000
// becomes -$10K. The sign stands before the dollar sign.
TEST(Money, IsWrittenInEveryForm) {
    // The short form picks its unit before rounding to one decimal, so 999,999 is 999.999
    // thousands and comes out as 1000.0K, not 1.0M. Chinese units step by ten thousand: 15,000 is
    // 1.5万, and smaller amounts stay bare digits. The long form writes 999,999,999 in full and
    // larger amounts with seven decimals, so 2,147,483,647 is 2.1474836B in English but
    // 21.4748365亿 in Chinese.
    const std::pair<std::string, const char*> examples[] = {
        {Utils::convertToDollar(0), "$0"},
        {Utils::convertToDollar(1'500'000), "$1,500,000"},
        {Utils::convertToDollar(-1'000), "-$1,000"},
        {Utils::convertToDollar(1'500'000, true), "$1,500K"},
        {Utils::convertToDollar(1'000'000, true), "$1,000K"},
        {Utils::convertToDollar(999'999, true), "$999,999"},
        {Utils::convertToDollar(-1'500'000, true), "-$1,500K"},
        {Utils::convertToDollar(-10'000, true, 10'000), "-$10K"},
        {Utils::convertToDollar(0, true, 0), "$0"},

        {Utils::convertToSignedDollar(1'500), "+$1,500"},
        {Utils::convertToSignedDollar(0), "+$0"},
        {Utils::convertToSignedDollar(-20), "-$20"},
        {Utils::convertToSignedDollar(2'000'999, true), "+$2,000K"},
        {Utils::addCommas(-123'456), "-123,456"},

        {Utils::convertToShortDollar(9'999, false), "9999"},
        {Utils::convertToShortDollar(500, true), "+500"},
        {Utils::convertToShortDollar(10'000, false), "10.0K"},
        {Utils::convertToShortDollar(999'999, false), "1000.0K"},
        {Utils::convertToShortDollar(1'500'000, false), "1.5M"},
        {Utils::convertToShortDollar(-5'000'000'000, true), "-5.0B"},
        {Utils::convertToShortDollar(kLargest, false), "9.2Qi"},
        {Utils::convertToShortDollar(15'000, false, kEnglish), "15.0K"},
        {Utils::convertToShortDollar(5'000, false, kSimplified), "5000"},
        {Utils::convertToShortDollar(15'000, false, kSimplified), "$1.5万"},
        {Utils::convertToShortDollar(50'000, true, kSimplified), "+$5.0万"},
        {Utils::convertToShortDollar(-50'000, true, kSimplified), "-$5.0万"},
        {Utils::convertToShortDollar(99'999'999, false, kSimplified), "$10000.0万"},
        {Utils::convertToShortDollar(200'000'000, false, kTraditional), "$2.0億"},
        {Utils::convertToShortDollar(kLargest, false, kTraditional), "$922.3京"},

        {Utils::convertToLongDollar(999'999'999, false), "$999,999,999"},
        {Utils::convertToLongDollar(999, true), "+$999"},
        {Utils::convertToLongDollar(2'147'483'647, false), "$2.1474836B"},
        {Utils::convertToLongDollar(2'147'483'647, true), "+$2.1474836B"},
        {Utils::convertToLongDollar(-5'000'000'000'000, false), "-$5.0000000T"},
        {Utils::convertToLongDollar(2'147'483'647, false, kSimplified), "$21.4748365亿"},
        {Utils::convertToLongDollar(-100'000'000'000, false, kTraditional), "-$1000.0000000億"},
        {Utils::convertToLongDollar(1'000'000'000, true, kTraditional), "+$10.0000000億"},

        {Utils::convertToDollar(kSmallest), "-$9,223,372,036,854,775,808"},
        {Utils::convertToDollar(kSmallest, true), "-$9,223,372,036,854,775K"},
        {Utils::convertToShortDollar(kSmallest, true), "-9.2Qi"},
        {Utils::convertToLongDollar(kSmallest, true, kSimplified), "-$922.3372037京"},
    };
    for (const auto& [written, expected] : examples) EXPECT_EQ(written, expected);
}

TEST(Money, SaturatesInsteadOfOverflowing) {
    // The 64-bit limit, the same on both sides of zero. Two values at the limit add up to 8 ×
    // 10^18, which still fits the type.
    constexpr std::int64_t kMost = 4'000'000'000'000'000'000;
    EXPECT_EQ(Utils::sumTwo64WithMinMax(kMost, 1), kMost);
    EXPECT_EQ(Utils::sumTwo64WithMinMax(kLargest, -kLargest), 0);
    EXPECT_EQ(Utils::substractTwo64WithMinMax(-kMost, 1), -kMost);
    // The true product, 9 × 10^18, would fit 64 bits but lies beyond the limit, so the limit is
    // returned.
    EXPECT_EQ(Utils::timeTwo64WithMinMax(3'000'000'000, 3'000'000'000), kMost);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(kMost, 2), kMost / 50);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(kSmallest, 5), -kMost);

    constexpr int kMost32 = 2'000'000'000;
    EXPECT_EQ(Utils::intFromInt64(-kMost), -kMost32);
    // The plain sum, 4,000,000,000, does not fit a 32-bit int, so the limit has to take effect
    // before the result is narrowed.
    EXPECT_EQ(Utils::sumTwoWithMinMax(kMost32, kMost32), kMost32);
    EXPECT_EQ(Utils::substractTwoWithMinMax(-kMost32, kMost32), -kMost32);
    EXPECT_EQ(Utils::timeTwoWithMinMax(70'000, -70'000), -kMost32);
    // 1.5 is cut to 1, not rounded to 2.
    EXPECT_EQ(Utils::timeTwoFloatWithMinMax(3, 0.5f), 1);
    EXPECT_EQ(Utils::timeTwoFloatWithMinMax(3, 1e30f), kMost32);
}

}  // namespace
}  // namespace sanvoria
