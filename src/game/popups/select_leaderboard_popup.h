#pragma once

#include <array>

#include "game/widgets/popup.h"
#include "rules/table_scheme.h"

namespace sanvoria {

/// The cities as trophies, twelve a page, from which the user picks a leaderboard.
class SelectLeaderboardPopup : public Popup {
public:
    /// A trophy reports this plus its city's number.
    static constexpr int kFirstCity = 15;
    static constexpr int kBack = 38;
    static_assert(kFirstCity + poker::TableScheme::kCityCount <= kBack,
                  "a trophy would report the back button");

    SelectLeaderboardPopup();

private:
    static constexpr int kCitiesPerPage = 12;
    static constexpr int kPageCount = (poker::TableScheme::kCityCount + kCitiesPerPage - 1) / kCitiesPerPage;

    void setUpLeaderboardMenu();
    void setUpBottomMenu();
    void updatePage(std::size_t page);

    std::array<Widget*, kPageCount> pages_{};
};

}  // namespace sanvoria
