#include "game/frontend/thank_you_scene.h"

#include "game/core/audience.h"
#include "game/core/session.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

ThankYouScene::ThankYouScene() {
    auto& box = add<PopupSprite>({.at = visible_.centre(), .scale = popupScale(), .z = PopupSlot::kUsualZ},
                                 PopupSprite::Mode::BACK,
                                 translated("Thank you for playing our game.  Have a nice day."));
    box.setCallbackFunc([](int) { PaymentManager::getInstance().finish(); });
    // A child who was locked out, or anybody whose age is not known, is shown no full-screen ad.
    if (audienceOf(Session::getInstance().settings.year_of_birth))
        PaymentManager::getInstance().showBanner(BannerType::Interstitial);
}

}  // namespace sanvoria
