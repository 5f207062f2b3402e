#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/straight_ranking.h"

namespace poker {

/// The stakes and the straight ranking of one kind of table. Every city has two schemes: an even id where
/// A-2-3-4-5 ranks high, and the following odd id where it ranks low.
struct TableScheme {
    static constexpr int kCityCount = 14;
    static constexpr int kCount = 2 * kCityCount;

    static constexpr bool exists(int id) { return id >= 0 && id < kCount; }
    static constexpr int idOf(int city, bool a2345Greater) { return 2 * city + (a2345Greater ? 0 : 1); }
    static constexpr int cityOf(int id) { return id / 2; }

    constexpr TableScheme() : TableScheme(0) {}

    /// An unknown id is kept, and gets the stakes of the first city.
    constexpr explicit TableScheme(int schemeId)
        : minBet(kBaseBets[exists(schemeId) ? static_cast<std::size_t>(cityOf(schemeId)) : 0]),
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

private:
    static constexpr std::array<std::int64_t, kCityCount> kBaseBets{
        50,
        500,
        5'000,
        50'000,
        500'000,
        5'000'000,
        50'000'000,
        500'000'000,
        5'000'000'000,
        50'000'000'000,
        500'000'000'000,
        5'000'000'000'000,
        10'000'000'000'000,
        20'000'000'000'000,
    };
};

}  // namespace poker
