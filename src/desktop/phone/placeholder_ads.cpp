/*
 * Plays an ad network's part: loading succeeds at once, showing puts up a card or nothing, and
 * results reach the game through `notify`. The set of loaded kinds links the two: videos and
 * interstitials are used up by being shown, while banners stay loaded.
 */
#include "desktop/phone/placeholder_ads.h"

#include "desktop/phone/banner_card.h"
#include "desktop/phone/notify.h"
#include "desktop/phone/video_card.h"

namespace desktop {

using sanvoria::BannerType;
using sanvoria::PaymentManager;

namespace {

bool isVideo(BannerType kind) {
    return kind == BannerType::MenuVideo || kind == BannerType::StoreVideo;
}

// Handed to the video card; the reward is posted ahead of the finish.
void rewardAndFinish() {
    notify(&PaymentManager::onRewardReceived);
    notify(&PaymentManager::onRewardedVideoFinished);
}

}  // namespace

void PlaceholderAds::load(BannerType kind) {
    loaded_.insert(kind);
    if (isVideo(kind)) notify(&PaymentManager::onRewardedVideoReceived);
}

void PlaceholderAds::show(BannerType kind) {
    // At the table no card is shown and the game is told nothing.
    if (kind == BannerType::TableBanner) return;
    if (kind == BannerType::AdBreakBanner || kind == BannerType::AdBreakBackupBanner) {
        // Keeps it to one banner card at a time.
        hideBanner();
        // The overlay owns the card. The weak pointer lets `hideBanner` do nothing if the card is
        // already gone.
        banner_ = showOnOverlay<BannerCard>().weak_from_this();
        return notify(&PaymentManager::processBanner);
    }

    loaded_.erase(kind);
    if (isVideo(kind)) {
        showOnOverlay<VideoCard>(rewardAndFinish);
    } else {
        // An interstitial has no card here, so it is reported as finished straight away.
        notify(&PaymentManager::onInterstitialFinished);
    }
}

void PlaceholderAds::hideBanner() {
    // `exchange` empties `banner_` as it reads it, so a second call finds nothing to remove.
    if (const auto banner = std::exchange(banner_, {}).lock()) banner->removeFromParent();
}

}  // namespace desktop
