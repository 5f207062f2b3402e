#pragma once

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"

namespace sanvoria {

/// Lets the user tell somebody about the game.
inline void shareGame() {
    PaymentManager::getInstance().share(translated("Sanvoria"),
                                        translated("Just to share an interesting game that I found!"));
}

}  // namespace sanvoria
