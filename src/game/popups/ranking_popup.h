#pragma once

#include <algorithm>
#include <vector>

#include "game/widgets/popup.h"
#include "game/widgets/result_player_sprite.h"

namespace sanvoria {

/// What the leaderboards share: a scrolling list of ranked rows that opens on the user's own.
class RankingPopup : public Popup {
protected:
    /// Adds the frame, the back button and the empty list.
    void setUpTableView(float height);

    /// Shows the entries anew, scrolled to the first that `isOwn` picks.
    template <class Entry, class IsOwn>
    void reload(const std::vector<Entry>& entries, IsOwn isOwn) {
        const auto own = std::ranges::find_if(entries, isOwn);
        reloadAt(own == entries.end() ? 0 : own - entries.begin());
    }

    virtual std::size_t rowCount() const = 0;
    /// The rank is already set.
    virtual void fillRow(ResultPlayerSprite& row, std::size_t index) const = 0;

private:
    void reloadAt(std::ptrdiff_t ownRow);

    engine::TableView* tableView_ = nullptr;
};

}  // namespace sanvoria
