#pragma once

#include "game/core/session.h"
#include "game/core/utils.h"

namespace sanvoria {

/// An amount as the table writes it in the user's language: "1.5M", or "$150.0万".
inline std::string shortAmount(std::int64_t amount, bool plus = false) {
    return Utils::convertToShortDollar(amount, plus, Session::getInstance().settings.language);
}

}  // namespace sanvoria
