#pragma once

#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/core/settings_manager.h"

namespace support {

/// Loads the stores and the session, as the start screen does. A new sandbox gives the guest with id 101.
inline sanvoria::Session& loadStoredState() {
    sanvoria::PlayerManager::getInstance().load();
    sanvoria::SettingsManager::getInstance().load();
    sanvoria::Session::getInstance().load();
    return sanvoria::Session::getInstance();
}

}  // namespace support
