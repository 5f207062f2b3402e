#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "game/core/language_manager.h"
#include "game/core/session.h"
#include "game/core/utils.h"

// What a screen shows in the user's language, each in one call.

namespace sanvoria {

inline std::string translated(std::string_view key) {
    return LanguageManager::getString(key);
}

/// The text with its placeholders filled in: `translated("Random reward info", amounts)`.
template <class... Arguments>
std::string translated(std::string_view key, const Arguments&... arguments) {
    return base::format(translated(key), arguments...);
}

/// The name of a picture with words in it: "play_button_off.png" gives "e_play_button_off.png" in English.
inline std::string translatedPicture(std::string_view name) {
    return Utils::translate(name, Session::getInstance().settings.language);
}

inline std::string shownName(const Player& player) {
    return player.can_translate ? translated(player.name) : player.name;
}

inline std::string shownOccupation(const Player& player) {
    return player.can_translate ? translated(player.occupation) : player.occupation;
}

}  // namespace sanvoria
