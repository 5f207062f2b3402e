#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace base {

/// One argument of `format`, which remembers what it is.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<long long>(number)) {}
    template <std::floating_point T>
    FormatArgument(T number) : value(static_cast<long double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<long long, long double, std::string_view> value;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// printf-style formatting that is safe whatever the pattern holds. Length modifiers are ignored, an argument
/// of another kind than its placeholder is printed as what it is, and a placeholder that is unknown ("%n") or
/// has no argument stays in the text as written.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace base
