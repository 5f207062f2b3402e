/*
 * Checks which ads the manager preloads and when each kind may be shown, with a movable clock and
 * a platform that records its calls. Loading waits for the privacy step and leaves out videos that
 * may not be offered yet; showing depends on the time since the last ad of that kind.
 */
#include "game/store/ad_manager.h"

#include <gmock/gmock.h>

#include "game/core/session.h"
#include "support/recording_platform.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AdPacing : testing::Test {
    std::vector<std::string> preload() {
        ads.checkAndLoadVideoAds();
        // The exchange empties the record as it returns it, so a call of preload() reports its own
        // round alone.
        return std::exchange(phone.calls, {});
    }

    support::Sandbox sandbox;
    support::RecordingPlatform phone;
    Session& session = Session::getInstance();
    ADManager& ads = ADManager::getInstance();
};

TEST_F(AdPacing, LoadsWhatIsMissingOnceThePrivacyStepIsDone) {
    phone.privacyChecked = false;
    EXPECT_THAT(preload(), IsEmpty());
    phone.privacyChecked = true;
    EXPECT_THAT(preload(), ElementsAre("loadBanner(9)", "loadBanner(10)", "loadBanner(5)", "loadBanner(0)"));
    EXPECT_THAT(preload(), IsEmpty());
}

TEST_F(AdPacing, AsksAgainOnlyForTheBannerWhileAdsAreLoading) {
    phone.adsLoad = false;
    preload();
    // The other three are already on their way and are not requested twice, while loadBanner(0) is
    // repeated in each round.
    EXPECT_THAT(preload(), ElementsAre("loadBanner(0)"));
}

TEST_F(AdPacing, LoadsNoVideoBeforeItMayBeOffered) {
    session.settings.rewarded_video_time = base::now();
    session.settings.buy_chips_rewarded_video_time = base::now();
    session.settings.interstitial_time = base::now();
    EXPECT_THAT(preload(), ElementsAre("loadBanner(5)", "loadBanner(0)"));
    // After 901 s the 900 s wait is over but the 28,800 s one is not, so loadBanner(9) comes and
    // loadBanner(10) does not.
    sandbox.clock().advance(901);
    EXPECT_THAT(preload(), ElementsAre("loadBanner(9)"));
}

TEST_F(AdPacing, EachAdWaitsOutItsOwnIntervalEvenWhenTheClockIsSetBack) {
    const struct {
        bool (ADManager::*canShow)() const;
        // A reference to the stored time, so that writing to it changes what canShow reads.
        double& lastTime;
        double interval;
    } gates[] = {
        {&ADManager::canShowCatRewardedVideo, session.settings.rewarded_video_time, 900},
        {&ADManager::canShowBuyChipsRewardedVideo, session.settings.buy_chips_rewarded_video_time, 28'800},
        {&ADManager::canShowInterstitial, session.settings.interstitial_time, 300},
    };
    for (const auto& [canShow, lastTime, interval] : gates) {
        SCOPED_TRACE(interval);
        EXPECT_TRUE((ads.*canShow)());
        for (const int direction : {-1, 1}) {
            // At exactly the interval the ad is still refused; half a second more allows it. With
            // 300 s that holds for a last time 300.5 s ago and equally for one 300.5 s ahead, so a
            // clock set back cannot block ads for long.
            lastTime = base::now() + direction * interval;
            EXPECT_FALSE((ads.*canShow)());
            lastTime += direction * 0.5;
            EXPECT_TRUE((ads.*canShow)());
        }
    }
}

}  // namespace
}  // namespace sanvoria
