/*
 * Evaluates a formula by recursive descent. `result()` calls `sum()`, which calls `product()`,
 * which calls `factor()`, so products bind before sums, and a bracket leads back to `sum()`. They
 * all consume the same `rest_` from the front. Trying for an operator also drops blanks, so
 * `literal()` and `named()` start on a real character and trailing blanks are gone when `result()`
 * checks that nothing is left.
 */
#include "asset_baker/pictures/arithmetic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

class Calculator {
public:
    Calculator(std::string_view formula, const NumberLookup& lookUp)
        : formula_(formula), rest_(formula), lookUp_(lookUp) {}

    double result() {
        const double value = sum();
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    double sum() {
        // Folds from the left: "10 - 4 - 3" becomes 6 and then 3.
        double value = product();
        while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
        return value;
    }

    double product() {
        double value = factor();
        while (const char sign = take("*/%")) {
            const double other = factor();
            // Division by zero does not throw here: "1 / 0" becomes infinity, which `result()`
            // refuses. `fmod` keeps the sign of the left side, so "-7 % 4" is -3.
            value = sign == '*' ? value * other : sign == '/' ? value / other : std::fmod(value, other);
        }
        return value;
    }

    double factor() {
        // Calls itself, so that "2 * -3" and "--3" work.
        if (take("-")) return -factor();
        if (take("(")) {
            const double value = sum();
            if (!take(")")) fail();
            return value;
        }
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])) ? named() : literal();
    }

    double named() {
        const auto inName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        const std::string name(rest_.begin(), std::ranges::find_if_not(rest_, inName));
        rest_.remove_prefix(name.size());
        // Takes one factor only: "sin 30 * 2" is (sin 30) * 2, which is 1.
        if (name == "sin") return std::sin(factor() * kRadiansPerDegree);
        if (name == "cos") return std::cos(factor() * kRadiansPerDegree);
        return lookUp_(name);
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// Skips blanks, then takes the next character if it is one of `signs`; 0 if it is not.
    char take(std::string_view signs) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (rest_.empty() || signs.find(rest_[0]) == signs.npos) return 0;
        const char sign = rest_[0];
        rest_.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void fail() const { throw BakeError(base::format("cannot calculate \"%s\"", formula_)); }

    // Kept whole for the message of `fail()`, while `rest_` shrinks. Both are views, so the text
    // must outlive the calculator.
    std::string_view formula_;
    std::string_view rest_;
    const NumberLookup& lookUp_;
};

}  // namespace

double calculate(std::string_view formula, const NumberLookup& lookUp) {
    return Calculator(formula, lookUp).result();
}

// For 2 / 3 the steps are 666.67, 667 and 0.667. `%g` then drops trailing zeros, so 12.0004 gives
// "12".
std::string numberText(double number) {
    // Adding zero turns a rounded -0 into 0.
    return base::format("%.10g", std::round(number * 1000) / 1000 + 0.0);
}

}  // namespace asset_baker
