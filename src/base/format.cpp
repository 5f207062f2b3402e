/*
 * Fills a printf-style pattern from left to right without handing the pattern itself to
 * `snprintf`. `formatList` has `readPlaceholder` check each placeholder, then the argument's own
 * type selects a `fill`. That picks a conversion which suits the type, and `print` builds a small
 * pattern from the checked pieces.
 */
#include "base/format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace base {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerConversions = "diuxXo";
constexpr std::string_view kRealConversions = "fFeEgG";
// Keeps widths and precisions below 1000 and so bounds the padding. In "%1000d" the fourth digit
// stands where the conversion should be, so the placeholder stays as written.
constexpr std::size_t kMostWidthDigits = 3;

struct Placeholder {
    std::string flags;
    std::string width;
    std::string precision;  // With its dot.
    char conversion = 0;
    // Counts from the percent sign through the conversion: 7 for "%-5.2lf".
    std::size_t length = 0;
};

bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

std::string take(std::string_view& text, std::string_view characters, std::size_t most) {
    // The search gives `npos` when all characters match, so the size has to limit the count as
    // well.
    const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), most});
    std::string taken(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
}

/// Reads the placeholder that `text` starts with.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    std::string_view rest = text.substr(1);
    Placeholder placeholder;
    placeholder.flags = take(rest, "-+ #0", 5);
    placeholder.width = take(rest, kDigits, kMostWidthDigits);
    placeholder.precision = take(rest, ".", 1);
    if (!placeholder.precision.empty()) placeholder.precision += take(rest, kDigits, kMostWidthDigits);
    // Dropped, because `print` gets the length modifier that fits the actual value.
    take(rest, "hlLzjt", 2);
    if (rest.empty()) return std::nullopt;

    const char conversion = rest.front();
    // Also turns away "%*d", which would make `snprintf` read a width that is not passed.
    if (conversion != 's' && !isOneOf(conversion, kIntegerConversions) &&
        !isOneOf(conversion, kRealConversions)) {
        return std::nullopt;
    }
    placeholder.conversion = conversion;
    placeholder.length = text.size() - rest.size() + 1;
    return placeholder;
}

template <class Value>
std::string print(const Placeholder& placeholder, const std::string& conversion, Value value) {
    const std::string pattern =
        '%' + placeholder.flags + placeholder.width + placeholder.precision + conversion;
    // The first call only measures; a negative result, an error, gives an empty text. The second
    // writes its closing zero onto the string's own.
    std::string text(std::max(std::snprintf(nullptr, 0, pattern.c_str(), value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), value);
    return text;
}

std::string fill(const Placeholder& placeholder, long double value) {
    const bool wantsReal = isOneOf(placeholder.conversion, kRealConversions);
    // A real number under "%d" or "%s" is printed with "g", so 2.5 stays "2.5".
    return print(placeholder, {'L', wantsReal ? placeholder.conversion : 'g'}, value);
}

std::string fill(const Placeholder& placeholder, long long value) {
    // An integer under "%.2f" is converted, so 3 gives "3.00".
    if (isOneOf(placeholder.conversion, kRealConversions))
        return fill(placeholder, static_cast<long double>(value));
    return print(placeholder, {'l', 'l', placeholder.conversion == 's' ? 'd' : placeholder.conversion},
                 value);
}

std::string fill(Placeholder placeholder, std::string_view value) {
    // The other flags are undefined for "%s" in C.
    std::erase_if(placeholder.flags, [](char flag) { return flag != '-'; });
    // Copied because a view need not end in a zero, as "%s" expects.
    return print(placeholder, "s", std::string(value).c_str());
}

}  // namespace

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const FormatArgument* next = arguments.begin();
    while (!pattern.empty()) {
        const bool canFill = pattern.front() == '%' && next != arguments.end();
        if (const auto placeholder = canFill ? readPlaceholder(pattern) : std::nullopt) {
            text += std::visit([&](auto value) { return fill(*placeholder, value); }, (next++)->value);
            pattern.remove_prefix(placeholder->length);
        } else {
            text += pattern.front();
            // Skipping both signs of "%%" keeps the second from starting a placeholder. Anything
            // else goes out one character at a time.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace base
