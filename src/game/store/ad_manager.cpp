/*
 * Preloads ads and tells whether an ad's interval has passed since its last use. The last times
 * come from the session's settings and the intervals from the remote configuration, so the class
 * keeps no state of its own. Nothing is loaded before the privacy check.
 */
#include "game/store/ad_manager.h"

#include "game/core/session.h"
#include "game/platform/payment_manager.h"

namespace sanvoria {

void ADManager::checkAndLoadVideoAds() const {
    const auto& platform = PaymentManager::getInstance();
    if (!platform.hasPrivacyChecked()) return;

    // Skips a kind that is loaded or on its way, so repeated calls do not start a second load.
    const auto loadIfMissing = [&platform](BannerType kind) {
        if (!platform.hasBanner(kind) && !platform.isBannerLoading(kind)) platform.loadBanner(kind);
    };
    if (canShowCatRewardedVideo()) loadIfMissing(BannerType::MenuVideo);
    if (canShowBuyChipsRewardedVideo()) loadIfMissing(BannerType::StoreVideo);
    // Loaded whatever its interval says, because `AdvertisementPopup` can be told to show a
    // full-screen ad before the interval has passed.
    loadIfMissing(BannerType::Interstitial);
    // The banner is asked for again even while it is loading.
    if (!platform.hasBanner(BannerType::AdBreakBanner)) platform.loadBanner(BannerType::AdBreakBanner);
}

bool ADManager::canShowCatRewardedVideo() const {
    const auto& session = Session::getInstance();
    return intervalHasPassed(session.settings.rewarded_video_time,
                             session.remoteConfig.rewardedVideoInterval);
}

bool ADManager::canShowBuyChipsRewardedVideo() const {
    const auto& session = Session::getInstance();
    return intervalHasPassed(session.settings.buy_chips_rewarded_video_time,
                             session.remoteConfig.buyChipsRewardedVideoInterval);
}

bool ADManager::canShowInterstitial() const {
    const auto& session = Session::getInstance();
    return intervalHasPassed(session.settings.interstitial_time, session.remoteConfig.interstitialInterval);
}

}  // namespace sanvoria
