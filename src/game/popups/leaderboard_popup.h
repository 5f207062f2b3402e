#pragma once

#include "game/popups/ranking_popup.h"

namespace sanvoria {

/// The user and his friends by balance, in the service's order.
class LeaderboardPopup : public RankingPopup {
public:
    LeaderboardPopup();

private:
    void performGetFriendsLeaderboard();
    std::size_t rowCount() const override;
    void fillRow(ResultPlayerSprite& row, std::size_t index) const override;
};

}  // namespace sanvoria
