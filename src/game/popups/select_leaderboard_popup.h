#pragma once

#include <array>

#include "game/widgets/popup.h"

namespace sanvoria {

/// The cities as trophies on two pages, from which the user picks a leaderboard.
class SelectLeaderboardPopup : public Popup {
public:
    /// A trophy reports this plus its city's number.
    static constexpr int kFirstCity = 15;
    static constexpr int kBack = 38;

    SelectLeaderboardPopup();

private:
    void setUpLeaderboardMenu();
    void setUpBottomMenu();
    void updatePage(std::size_t page);

    std::array<Widget*, 2> pages_{};
};

}  // namespace sanvoria
