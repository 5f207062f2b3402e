#pragma once

#include <algorithm>

#include "game/core/languages.h"

namespace sanvoria {

/// The lowest number above every stored language and voice that the game offers, which names neither.
inline constexpr int kFirstUnoffered = [] {
    int highest = 0;
    for (const OfferedLanguage& language : kLanguages)
        highest = std::max({highest, static_cast<int>(language.setting), static_cast<int>(language.voice)});
    return highest + 1;
}();

}  // namespace sanvoria
