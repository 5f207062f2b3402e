#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// Who sits at a running table, and how they stand. It borrows the table client's current game to fetch it.
class GameInfoPopup : public Popup {
public:
    GameInfoPopup();

    void setGameID(int gameID);

private:
    void showSeats();
    void onExit() override;
};

}  // namespace sanvoria
