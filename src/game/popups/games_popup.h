#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// The running tables of one scheme. The list is the table client's.
class GamesPopup : public Popup {
public:
    /// The owner then reads `gameID`. Its only other press is back.
    static constexpr int kEnter = 0;

    GamesPopup();

    /// Names the city and fetches its tables.
    void setTableSchemeID(int id);

    int gameID = 0;

private:
    enum class Tag { GameInfo = 1001 };

    void setUpTableView();
    void performGetGames(int tableSchemeID);
    void popGameInfo(int id);

    engine::Sprite* title_;
    engine::TableView* tableView_ = nullptr;
};

}  // namespace sanvoria
