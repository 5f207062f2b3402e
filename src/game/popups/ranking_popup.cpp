/*
 * Builds the ranked list, whose callbacks ask the derived class for the number of rows and for
 * each row's contents. Ranks come from the row's position, starting at 1, so entries must already
 * be in order. Derived classes call setUpTableView before any reload, as it creates the table that
 * reloadAt uses.
 */
#include "game/popups/ranking_popup.h"

namespace sanvoria {

void RankingPopup::setUpTableView(float height) {
    loadSheets({"leaderboard", "spin"});
    addFrame();
    addBottomButton();
    tableView_ = &addList<ResultPlayerSprite>({.bottom = kFullListBottom,
                                               .height = height,
                                               .rowHeight = ResultPlayerSprite::kSize.height,
                                               .count = [this] { return rowCount(); },
                                               .fill =
                                                   [this](ResultPlayerSprite& row, std::size_t index) {
                                                       row.setRank(static_cast<int>(index) + 1);
                                                       fillRow(row, index);
                                                   }});
}

void RankingPopup::reloadAt(std::ptrdiff_t ownRow) {
    constexpr int kRowsAbove = 3;
    tableView_->reload();
    // Leaves three rows visible above the user's own: row 10 scrolls by 7 row heights. Rows 0 to 2
    // give a negative offset.
    tableView_->setContentOffset(static_cast<float>(ownRow - kRowsAbove) * ResultPlayerSprite::kSize.height);
}

}  // namespace sanvoria
