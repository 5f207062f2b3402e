#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// The standings at the current table, as they are when it opens.
class GameLeaderboardPopup : public Popup {
public:
    GameLeaderboardPopup();
};

}  // namespace sanvoria
