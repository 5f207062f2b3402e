#pragma once

#include "game/widgets/popup.h"

namespace sanvoria {

/// Cheers the user after a game: the `Session`'s two scores, and the ranks they reach on the leaderboards.
class CongratulationsPopup : public Popup {
public:
    CongratulationsPopup();
};

}  // namespace sanvoria
