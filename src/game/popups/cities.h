#pragma once

#include <array>
#include <string_view>

#include "rules/table_scheme.h"

namespace sanvoria {

struct City {
    /// A key of the language tables.
    std::string_view name;
    /// Without its language prefix.
    std::string_view titlePicture;
};

/// By rising stakes.
inline constexpr std::array<City, poker::TableScheme::kCityCount> kCities{{
    {"Macau", "macau_title.png"},
    {"Singapore", "singapore_title.png"},
    {"Las Vegas", "las_vegas_title.png"},
    {"Paris", "paris_title.png"},
    {"London", "london_title.png"},
    {"Los Angeles", "los_angeles_title.png"},
    {"Monte Carlo", "monte_carlo_title.png"},
    {"Dubai", "dubai_title.png"},
    {"Tokyo", "tokyo_title.png"},
    {"Seoul", "seoul_title.png"},
    {"Moscow", "moscow_title.png"},
    {"New York", "new_york_title.png"},
    {"Manila", "manila_title.png"},
    {"Sydney", "sydney_title.png"},
}};

/// The first city for a number that names none.
constexpr const City& cityNumbered(int number) {
    return kCities[number >= 0 && number < std::ssize(kCities) ? number : 0];
}

}  // namespace sanvoria
