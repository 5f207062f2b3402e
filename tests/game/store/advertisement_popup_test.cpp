/*
 * Follows the two ways out of the advertisement popup: the next button, which may show a
 * full-screen ad on leaving, and the offer of a rewarded video. Both report a button, and
 * cameFromAdvertisement records whether an ad was part of it.
 */
#include "game/store/advertisement_popup.h"

#include <gmock/gmock.h>

#include "game/core/session.h"
#include "support/game_driver.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AdBreak, NextShowsTheBestFullScreenAdWhenOneIsDue) {
    using enum BannerType;
    // At 290 s the ad is not due, at 301 s it is, and forceInterstitial overrides the wait even
    // after 10 s. The rows with two loaded ads fix the order of preference, since just one of them
    // is shown.
    const struct {
        double secondsSinceLastAd;
        bool forced;
        std::set<BannerType> loaded;
        std::vector<std::string> shown;
    } cases[] = {
        {290, false, {Interstitial}, {}},
        {301, false, {StartUpInterstitial, Interstitial}, {"showBanner(5)"}},
        {301, false, {BackupInterstitial, LastResortInterstitial}, {"showBanner(3)"}},
        {301, false, {}, {}},
        {10, true, {BackupInterstitial, StartUpInterstitial}, {"showBanner(4)"}},
    };
    for (const auto& [secondsSinceLastAd, forced, loaded, shown] : cases) {
        support::GameDriver game;
        game.passGate();
        Session& session = Session::getInstance();
        const double lastAd = session.settings.interstitial_time = base::now() - secondsSinceLastAd;
        game.platform().loadedAds = loaded;
        game.popUp<AdvertisementPopup>().forceInterstitial = forced;
        EXPECT_FALSE(game.sees("next"));
        EXPECT_THAT(game.platform().callsOf("showBanner"), ElementsAre("showBanner(1)"));
        // The banner shown on opening is dropped from the record, so that what follows counts ads
        // caused by the tap.
        game.platform().calls.clear();

        game.tap("next");
        EXPECT_EQ(game.platform().callsOf("showBanner"), shown);
        EXPECT_EQ(session.cameFromAdvertisement, !shown.empty());
        // The stored time moves only when an ad was really shown; otherwise the next one would be
        // put off for nothing. kNext is reported in both cases.
        EXPECT_EQ(session.settings.interstitial_time > lastAd, !shown.empty());
        EXPECT_THAT(game.reportedButtons, ElementsAre(AdvertisementPopup::kNext));
    }
}

TEST(AdBreak, TheVideoCanBeDeclinedAndThenAccepted) {
    support::GameDriver game;
    game.passGate();
    game.platform().loadedAds = {BannerType::MenuVideo};
    game.popUp<AdvertisementPopup>();

    game.tap("rewarded_video");
    game.waitForText("$1,000, $5,000, $100,000");
    // Declining closes the offer but not the popup: nothing is reported, and the same button opens
    // the offer again.
    game.tap("no");
    EXPECT_THAT(game.reportedButtons, IsEmpty());

    game.tap("rewarded_video");
    game.tap("big_rewarded_video");
    EXPECT_THAT(game.reportedButtons, ElementsAre(AdvertisementPopup::kVideoAccepted));
    EXPECT_TRUE(Session::getInstance().cameFromAdvertisement);
}

}  // namespace
}  // namespace sanvoria
