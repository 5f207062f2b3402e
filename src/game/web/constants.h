#pragma once

#include <string_view>

#include "base/build_settings.h"

namespace sanvoria {

struct Constants {
    /// Tells the game service that a sign-up, log-in or player update comes from this game.
    static constexpr std::string_view API_KEY = base::settings::kWebApiKey;
};

}  // namespace sanvoria
