#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// Who sits at a running table, and how they stand. It borrows the table client's current game to fetch it.
/// A table that has closed meanwhile is said to be closed.
class GameInfoPopup : public Popup {
public:
    GameInfoPopup();

    void setGameID(int gameID);

private:
    enum class Tag { TableClosed = 1 };

    void showSeats();
    /// Then back to the table choice, where the closed table is no longer listed.
    void popTableClosed();
    void onExit() override;
};

}  // namespace sanvoria
