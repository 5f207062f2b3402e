/*
 * Writes chip amounts as text, either in full with commas or shortened with a unit. The short and
 * long forms share one path: below a limit the digits are written out, and above it `scale` picks
 * the unit that the language calls for. Sign and magnitude are handled apart throughout, so the
 * digit code deals with unsigned numbers alone.
 */
#include <cstdlib>

#include "base/format.h"
#include "game/core/languages.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

using Language = Settings::Language;

// 9,999 is still written as plain digits, without commas or a dollar sign; 10,000 becomes "10.0K".
constexpr std::uint64_t kShortFormFrom = 10'000;
constexpr std::uint64_t kLongFormFrom = 1'000'000'000;

// Each unit is a thousand times the one before. The largest 64-bit amount is about 9.2 Qi, so the
// list does not run out.
constexpr const char* kWesternUnits[] = {"K", "M", "B", "T", "Q", "Qi"};

/// Each divides the amount itself. Each script has its own first two units; both write the last two alike.
constexpr long double kChineseDivisors[] = {1e4L, 1e8L, 1e12L, 1e16L};
constexpr std::string_view kTrillion = "兆";
constexpr std::string_view kTenQuadrillion = "京";

/// Unsigned, because the smallest amount has no positive counterpart.
std::uint64_t magnitude(std::int64_t amount) {
    // Negating in unsigned arithmetic wraps around by definition, so the smallest amount gives
    // 2^63 without overflow.
    const auto bits = static_cast<std::uint64_t>(amount);
    return amount < 0 ? 0 - bits : bits;
}

std::string sign(std::int64_t amount, bool plus) {
    if (amount < 0) return "-";
    // Zero counts as positive here and gets the plus too.
    return plus ? "+" : "";
}

std::string groupedDigits(std::int64_t amount) {
    std::string digits = std::to_string(magnitude(amount));
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Three digits or fewer stay as they are.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    return digits;
}

// The unit is a view, so the text it points to, a literal or a language's `MoneyUnits`, must
// outlive it.
struct Scaled {
    long double quotient = 0;
    std::string_view unit;
};

/// The magnitude in the smallest unit that holds it. That is judged before rounding, so 999,999 is "1000.0K".
Scaled scale(std::int64_t amount, const MoneyUnits& money) {
    const auto whole = static_cast<long double>(magnitude(amount));
    Scaled scaled{whole};
    if (money.chinese()) {
        const std::string_view units[] = {money.tenThousand, money.hundredMillion, kTrillion,
                                          kTenQuadrillion};
        static_assert(std::size(units) == std::size(kChineseDivisors));
        // Divides the whole anew at each step and stops below 10,000: 123,456,789 is 12,345.7
        // ten-thousands, which is too many, and so becomes 1.2 hundred-millions.
        for (std::size_t step = 0; step < std::size(units); ++step) {
            scaled = {whole / kChineseDivisors[step], units[step]};
            if (scaled.quotient < 10'000) break;
        }
    } else {
        for (const char* unit : kWesternUnits) {
            // Divides the previous quotient, unlike the branch above: 12,345,678 goes through
            // 12,345.678 K to 12.345678 M.
            scaled = {scaled.quotient / 1'000, unit};
            if (scaled.quotient < 1'000) break;
        }
    }
    return scaled;
}

}  // namespace

std::string Utils::convertToDollar(std::int64_t amount, bool shorten, int threshold) {
    // The threshold counts for both signs, and zero does not reach it. It is widened before it is
    // negated, since the smallest int has no positive counterpart.
    const bool reachesThreshold =
        amount > 0 ? amount >= threshold : amount < 0 && amount <= -std::int64_t{threshold};
    const bool inThousands = shorten && reachesThreshold;
    // Cuts towards zero and does not round: 12,999 becomes "$12K".
    if (inThousands) amount /= 1'000;
    return sign(amount, false) + '$' + groupedDigits(amount) + (inThousands ? "K" : "");
}

std::string Utils::convertToSignedDollar(std::int64_t amount, bool shorten) {
    // Adds just the plus, which zero gets as well; `convertToDollar` writes the minus itself.
    return (amount >= 0 ? "+" : "") + convertToDollar(amount, shorten);
}

std::string Utils::convertToShortDollar(std::int64_t amount, bool plus, Language language) {
    if (magnitude(amount) < kShortFormFrom) return sign(amount, plus) + std::to_string(magnitude(amount));
    const MoneyUnits& money = languageOf(language).money;
    const auto [quotient, unit] = scale(amount, money);
    // The dollar sign appears with Chinese units alone.
    return base::format(money.chinese() ? "%s$%.1Lf%s" : "%s%.1Lf%s", sign(amount, plus), quotient, unit);
}

std::string Utils::convertToLongDollar(std::int64_t amount, bool plus, Language language) {
    if (magnitude(amount) < kLongFormFrom)
        return plus ? convertToSignedDollar(amount) : convertToDollar(amount);
    const auto [quotient, unit] = scale(amount, languageOf(language).money);
    // Seven decimals keep large balances distinguishable: 1,234,567,890 is "$1.2345679B" in
    // Western units.
    return base::format("%s$%.7Lf%s", sign(amount, plus), quotient, unit);
}

std::string Utils::addCommas(std::int64_t amount) {
    return sign(amount, false) + groupedDigits(amount);
}

void Utils::test() {
    for (int i = 0; i < 1'000; ++i) convertToShortDollar(std::int64_t{arc4random()} * 1'000'000, false);
}

}  // namespace sanvoria
