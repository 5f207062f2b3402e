/*
 * Takes a copy of the platform's log-in values and the session player's password at the moment of
 * the call, then passes them to `WebPlayerManager` on each `associate`. Later changes in either
 * source do not reach an existing object.
 */
#include "game/web/social_account.h"

#include "game/core/session.h"
#include "game/platform/payment_manager.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {

SocialAccount SocialAccount::facebook() {
    const auto& platform = PaymentManager::getInstance();
    return {"facebook", platform.getFacebookId(), platform.getFacebookAccessToken(),
            Session::getInstance().player.password};
}

SocialAccount SocialAccount::apple() {
    const auto& platform = PaymentManager::getInstance();
    // Apple's authorization code takes the place of the access token.
    return {"apple", platform.getAppleId(), platform.getAppleAuthorizationCode(),
            Session::getInstance().player.password};
}

void SocialAccount::associate() const {
    WebPlayerManager::getInstance().associateSocialAccount(provider, userId, accessToken, password);
}

}  // namespace sanvoria
