/*
 * Tells the store whether its rewarded video can be watched now, and how much of the wait is left.
 */
#include "game/store/free_chips.h"

#include <cmath>

#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"

namespace sanvoria {

FreeChipsState freeChipsState() {
    // The wait is tested first, so a banner that is ready during it still reports CountingDown.
    if (!ADManager::getInstance().canShowBuyChipsRewardedVideo()) return FreeChipsState::CountingDown;
    return PaymentManager::getInstance().hasBanner(BannerType::StoreVideo) ? FreeChipsState::Ready
                                                                           : FreeChipsState::NoVideo;
}

std::string freeChipsCountdown() {
    const auto& session = Session::getInstance();
    // The absolute value keeps a stored time ahead of the clock from stretching the countdown
    // beyond the interval.
    const double elapsed = std::abs(base::now() - session.settings.buy_chips_rewarded_video_time);
    return Utils::timeStringFromSeconds(
        static_cast<int>(session.remoteConfig.buyChipsRewardedVideoInterval - elapsed));
}

}  // namespace sanvoria
