#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace asset_baker {

using NumberLookup = std::function<double(const std::string& name)>;

/// The value of a formula of numbers, names, `+ - * / %`, brackets, and `sin` and `cos` of degrees. Throws a
/// `BakeError` when it is malformed or has no finite value.
double calculate(std::string_view formula, const NumberLookup& lookUp);

/// As short as three decimals allow: "12", "0.333".
std::string numberText(double number);

}  // namespace asset_baker
