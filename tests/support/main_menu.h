#pragma once

#include <string>

#include "support/game_driver.h"

namespace support {

/// Confirms the main menu's account reset, and returns the code that the phone's text dialog then asks for.
inline std::string askForAccountReset(GameDriver& game) {
    game.tap("delete_scores");
    game.tap("yes");
    const std::string call = game.platform().callsOf("requestText").back();
    return call.substr(call.rfind('\n') + 1, 6);
}

/// Whichever of its frames it shows; null on a screen that is too short for it.
inline engine::Sprite* findCat(GameDriver& game) {
    for (engine::Sprite* picture : game.all<engine::Sprite>()) {
        if (picture->frameName().starts_with("cat")) return picture;
    }
    return nullptr;
}

}  // namespace support
