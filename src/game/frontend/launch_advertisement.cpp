/*
 * Polls the platform once a frame, asks once for the ad, shows it when it has arrived and reports
 * when the launch may go on.
 */
#include "game/frontend/launch_advertisement.h"

#include "game/core/remote_config.h"
#include "game/platform/payment_manager.h"

namespace sanvoria {
namespace {

constexpr BannerType kAd = BannerType::StartUpInterstitial;
constexpr double kSecondsForAdService = 8;
// Counted from the beginning, like the 8 seconds above: if the service never gets ready, the ad is
// requested at 8 s and has 7 s left to arrive.
constexpr double kSecondsForAd = 15;
constexpr double kSecondsAfterShowing = 1;

}  // namespace

bool LaunchAdvertisement::update() {
    const auto& platform = PaymentManager::getInstance();
    if (!requested_) {
        const bool serviceIsReady = platform.hasPrivacyChecked() && platform.hasAdInitialized();
        // Once the time is up the ad is requested even though the service has not reported ready.
        if (!serviceIsReady && !intervalHasPassed(begunAt_, kSecondsForAdService)) return false;
        platform.loadBanner(kAd);
        requested_ = true;
    }
    if (platform.hasBanner(kAd)) {
        platform.showBanner(kAd);
        shownAt_ = base::now();
    }
    // After a showing the wait ends one second later, whatever is left of the 15 seconds.
    return shownAt_ ? intervalHasPassed(*shownAt_, kSecondsAfterShowing)
                    : intervalHasPassed(begunAt_, kSecondsForAd);
}

}  // namespace sanvoria
