#pragma once

#include "game/popups/ranking_popup.h"
#include "game/web/score_manager.h"

namespace sanvoria {

/// One city's best game scores or balances, of the last day, week or month.
class WorldLeaderboardPopup : public RankingPopup {
public:
    /// `board` is one of `ScoreManager`'s.
    WorldLeaderboardPopup(int board, int city);

private:
    void setUpToggles();
    void setUpTitles();
    void refresh();
    void onScoresUpdated();

    const std::vector<Score>& scores() const;
    std::size_t rowCount() const override { return scores().size(); }
    void fillRow(ResultPlayerSprite& row, std::size_t index) const override;

    int board_;
    int city_;
    /// The selected tab.
    std::size_t period_ = 0;
    /// As of the last answer.
    Leaderboard lists_;
};

}  // namespace sanvoria
