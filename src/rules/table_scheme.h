#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/straight_ranking.h"

namespace poker {

/// A city is a kind of table: its stakes, and how the game shows it.
struct City {
    std::string_view name;  ///< A key of the language tables.
    std::int64_t baseBet;   ///< The smallest bet; every other stake of its tables is a multiple of it.
    int felt;               ///< Which of the table's looks its tables have.
    std::string_view titlePicture;  ///< Without its language prefix.
};

/// The number of the table's looks. The dearer cities share those of the cheaper.
inline constexpr int kFeltCount = 7;

/// By rising stakes. A city is added here, and everything that counts or lists the cities follows; the
/// pictures' sources are checked against it by a test.
inline constexpr auto kCities = std::to_array<City>({
    {"Macau", 50, 0, "macau_title.png"},
    {"Singapore", 500, 1, "singapore_title.png"},
    {"Las Vegas", 5'000, 2, "las_vegas_title.png"},
    {"Paris", 50'000, 3, "paris_title.png"},
    {"London", 500'000, 4, "london_title.png"},
    {"Los Angeles", 5'000'000, 5, "los_angeles_title.png"},
    {"Monte Carlo", 50'000'000, 6, "monte_carlo_title.png"},
    {"Dubai", 500'000'000, 5, "dubai_title.png"},
    {"Tokyo", 5'000'000'000, 4, "tokyo_title.png"},
    {"Seoul", 50'000'000'000, 3, "seoul_title.png"},
    {"Moscow", 500'000'000'000, 2, "moscow_title.png"},
    {"New York", 5'000'000'000'000, 5, "new_york_title.png"},
    {"Manila", 10'000'000'000'000, 4, "manila_title.png"},
    {"Sydney", 20'000'000'000'000, 3, "sydney_title.png"},
});

static_assert(
    [] {
        for (const City& city : kCities) {
            if (city.name.empty() || city.baseBet <= 0 || city.felt < 0 || city.felt >= kFeltCount ||
                city.titlePicture.empty())
                return false;
        }
        return true;
    }(),
    "every city needs a name, a stake, one of the looks and a title");

/// The first city for a number that names none.
constexpr const City& cityNumbered(int number) {
    return kCities[number >= 0 && number < std::ssize(kCities) ? static_cast<std::size_t>(number) : 0];
}

/// The stakes and the straight ranking of one kind of table. Every city has two schemes: an even id where
/// A-2-3-4-5 ranks high, and the following odd id where it ranks low.
struct TableScheme {
    static constexpr int kCityCount = static_cast<int>(kCities.size());
    static constexpr int kCount = 2 * kCityCount;

    static constexpr bool exists(int id) { return id >= 0 && id < kCount; }
    static constexpr int idOf(int city, bool a2345Greater) { return 2 * city + (a2345Greater ? 0 : 1); }
    static constexpr int cityOf(int id) { return id / 2; }

    constexpr TableScheme() : TableScheme(0) {}

    /// An unknown id is kept, and gets the stakes of the first city.
    constexpr explicit TableScheme(int schemeId)
        : minBet(cityNumbered(exists(schemeId) ? cityOf(schemeId) : 0).baseBet),
          maxBet(20 * minBet),
          minBuyIn(20 * minBet),
          firstPlaceBonus(20 * minBet),
          chips{minBet, 2 * minBet, 10 * minBet, 20 * minBet},
          id(schemeId),
          maxBuyIn(200 * minBet),
          a2345Greater(schemeId % 2 == 0) {}

    constexpr StraightRanking ranking() const { return straightRanking(a2345Greater); }

    std::int64_t minBet;
    std::int64_t maxBet;
    std::int64_t minBuyIn;
    std::int64_t firstPlaceBonus;       ///< Added to the game score of the player who ends a game first.
    std::array<std::int64_t, 4> chips;  ///< The values of the bet buttons.
    std::int32_t id;
    std::int64_t maxBuyIn;
    bool a2345Greater;
};

}  // namespace poker
