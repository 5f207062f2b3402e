#include "game/frontend/thank_you_scene.h"

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {

ThankYouScene::ThankYouScene() {
    auto& box = add<PopupSprite>({.at = visible_.centre(), .scale = popupScale(), .z = PopupSlot::kUsualZ},
                                 PopupSprite::Mode::BACK,
                                 translated("Thank you for playing our game.  Have a nice day."));
    box.setCallbackFunc([](int) { PaymentManager::getInstance().finish(); });
    PaymentManager::getInstance().showBanner(BannerType::Interstitial);
}

}  // namespace sanvoria
