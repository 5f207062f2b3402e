/*
 * Runs an ad break. Entering shows a banner and a spinner, and a check on every frame reveals the
 * two buttons after a short wait. The next button may show a full-screen ad before it reports
 * `kNext`; the video button opens an offer, and only a yes there reports `kVideoAccepted`. Both
 * paths hide the banner first.
 */
#include "game/store/advertisement_popup.h"

#include <array>

#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "game/store/ask_reward_graph_sprite.h"
#include "game/store/random_reward.h"

namespace sanvoria {
namespace {

constexpr double kWaitSeconds = 1;

// Tried from the front; the first kind that is loaded is shown.
constexpr std::array kInterstitialsByPreference{BannerType::Interstitial, BannerType::StartUpInterstitial,
                                                BannerType::BackupInterstitial,
                                                BannerType::LastResortInterstitial};

const PaymentManager& platform() {
    return PaymentManager::getInstance();
}

}  // namespace

AdvertisementPopup::AdvertisementPopup() : builtAt_(base::now()) {
    loadSheets({"advertisement", "popup", "spin"});
    addPicture(translatedPicture("advertisement_title.png"), {.at = kTitleAt});
    addPicture("popup.png", {.at = kFrameAt});

    menu_ =
        &addRow({{.faces = buttonFacesWithDisabled("rewarded_video"), .onPress = [this] { onVideoButton(); }},
                 {.faces = buttonFaces("next"), .onPress = [this] { onNextButton(); }}},
                10, {.at = kBottomAt, .hidden = true});
    // Decided once, while the popup is built: a video that finishes loading later does not enable
    // the button.
    menu_->item(0).setEnabled(platform().hasBanner(BannerType::MenuVideo) &&
                              ADManager::getInstance().canShowCatRewardedVideo());

    everyFrame([this](float) { update(); }, kBeforeOtherUpdates);
    platform().trackEvent(PaymentManager::ASK_REWARDED_VIDEO);
}

void AdvertisementPopup::onEnter() {
    showSpinner();
    platform().showBanner(platform().hasBanner(BannerType::AdBreakBanner) ? BannerType::AdBreakBanner
                                                                          : BannerType::AdBreakBackupBanner);
}

/// The buttons come whether or not a banner does.
void AdvertisementPopup::update() {
    // The menu's visibility doubles as the mark that the wait is over, so the rest runs once. The
    // wait counts from construction, not from `onEnter`.
    if (menu_->isVisible() || !intervalHasPassed(builtAt_, kWaitSeconds)) return;
    menu_->setVisible(true);
    hideSpinner();
}

void AdvertisementPopup::onVideoButton() {
    popAskRewardGraph(BannerType::MenuVideo, false);
    // The "1" records the press on the video button, even if the offer is then declined.
    platform().trackEventWithParameter(PaymentManager::REWARDED_VIDEO_EVENT, "1");
}

void AdvertisementPopup::onNextButton() {
    platform().hideBanner();
    // The ad comes before the report, so the owner already finds `cameFromAdvertisement` set when
    // it hears `kNext`.
    if (forceInterstitial || ADManager::getInstance().canShowInterstitial()) showInterstitial();
    report(kNext);
    platform().trackEventWithParameter(PaymentManager::REWARDED_VIDEO_EVENT, "0");
}

void AdvertisementPopup::showInterstitial() {
    for (const BannerType kind : kInterstitialsByPreference) {
        if (!platform().hasBanner(kind)) continue;
        platform().showBanner(kind);
        auto& session = Session::getInstance();
        // Only an ad that was asked to show restarts the interval. With none loaded, the loop ends
        // and the session stays as it was.
        session.settings.interstitial_time = base::now();
        session.save();
        session.cameFromAdvertisement = true;
        return;
    }
}

void AdvertisementPopup::popAskRewardGraph(BannerType kind, bool withCheckbox) {
    platform().hideBanner();
    const auto onAnswer = [this](AskRewardGraphSprite& offer, int button) {
        closeLayer(offer);
        // Any other answer closes just the offer, which brings the user back to the two buttons
        // with nothing reported.
        if (button != AskRewardGraphSprite::kYes) return;
        Session::getInstance().cameFromAdvertisement = true;
        report(kVideoAccepted);
    };
    popRandomRewardOffer(*this, Tag::RewardPrompt, kind, withCheckbox, onAnswer);
}

}  // namespace sanvoria
