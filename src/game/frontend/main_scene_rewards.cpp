/*
 * Runs the rewarded videos, the random reward and the cat's ad break. The menu's button leads to
 * an offer, a yes to the video, and the platform's reward callback to popReward, which draws the
 * amount. The chips are granted only when that notice is answered, with the amount waiting in the
 * session meanwhile. When an ad ends, the music resumes and the next videos are requested.
 */
#include "base/chance.h"
#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "game/store/advertisement_popup.h"
#include "game/store/ask_reward_graph_sprite.h"
#include "game/store/buy_manager.h"
#include "game/store/random_reward.h"

namespace sanvoria {
namespace {

PaymentManager& platform() {
    return PaymentManager::getInstance();
}

void onAdFinished() {
    // Music returns only for players who have it switched on, but the check for new videos runs
    // either way.
    if (Session::getInstance().settings.background_music_on)
        AudioManager::getInstance().playBackgroundMusic(AudioManager::kMusic);
    ADManager::getInstance().checkAndLoadVideoAds();
}

}  // namespace

bool MainScene::hasRewardedVideo() {
    // Both must agree: the platform has a video ready and the ad manager allows one now.
    return platform().hasBanner(BannerType::MenuVideo) && ADManager::getInstance().canShowCatRewardedVideo();
}

void MainScene::addPlatformHandlers() {
    addRewardedVideoHandlers();
    hold(engine::Subscription(platform().onInterstitialFinishedCallback.hold(onAdFinished)));
    hold(engine::Subscription(platform().onRewardedVideoReceivedCallback.hold([this] {
        // The whole top bar is refreshed without the balance animation, and then the menu.
        updatePlayerTop();
        updateMenu();
    })));
}

// Kept apart from the other handlers so that these two can be registered again when the store
// closes.
void MainScene::addRewardedVideoHandlers() {
    hold(engine::Subscription(platform().onRewardReceivedCallback.hold([this] { popReward(); })));
    hold(engine::Subscription(platform().onRewardedVideoFinishedCallback.hold(onAdFinished)));
}

// The random reward.

void MainScene::onVideoButton() {
    if (hasRewardedVideo()) return popAskRewardGraph(BannerType::MenuVideo, false);
    popNotice(Tag::NoReward, translated("No reward"));
}

void MainScene::popAskRewardGraph(BannerType kind, bool withCheckbox) {
    const auto onAnswer = [this](AskRewardGraphSprite& offer, int button) {
        closeLayer(offer);
        // The kind of video is read from the offer after closeLayer, so the offer must still exist
        // then.
        if (button == AskRewardGraphSprite::kYes) platform().showBanner(offer.bannerType);
        Session& session = Session::getInstance();
        // The choice is stored for a no as well as for a yes.
        session.settings.should_ask_reward = offer.selected;
        session.save();
    };
    popRandomRewardOffer(*this, Tag::AskReward, kind, withCheckbox, onAnswer);
}

void MainScene::popReward() {
    Session& session = Session::getInstance();
    // The amount is fixed before the notice opens, so the text and the later grant use the same
    // draw.
    session.pendingReward = randomRewardFor(base::drawBelow(100));
    const auto amount = Utils::convertToLongDollar(session.pendingReward, false, session.settings.language);
    popNotice(Tag::Reward, translated("Random reward message", amount), [this](PopupSprite& notice, int) {
        closeLayer(notice);
        grantReward();
    });
}

/// The balance shows the chips at once; the service hears of them after.
void MainScene::grantReward() {
    Session& session = Session::getInstance();
    const std::int64_t reward = session.pendingReward;
    announcesPayments_ = false;
    session.player.balance = Utils::sumTwo64WithMinMax(session.player.balance, reward);
    session.settings.rewarded_video_time = base::now();
    // The new balance is saved before the platform and the service are called, so it does not
    // depend on their answers.
    session.save();
    platform().earnVirtualCurrency(reward);
    // This moves the top bar only if the balance differs from the one shown last.
    animateBalance();
    BuyManager::getInstance().performAddChips(PaymentType::None, reward, false);
}

/// For a purchase that completes while the store is not open.
void MainScene::popChipsBought() {
    popNotice(Tag::ChipsBought, translated("Chips Bought"), [this](PopupSprite& notice, int) {
        closeLayer(notice);
        // No chips are added here; the top bar merely catches up with the session's balance.
        animateBalance();
    });
}

// The cat's ad break.

void MainScene::popAskAdvertisement() {
    // The tag shares its number with AskFeedback, so only one of these two questions can be open.
    popOffer(Tag::AskAdvertisement, "Do you want to watch advertisement?", [this] { popAdvertisement(); });
}

void MainScene::popAdvertisement() {
    auto* adBreak =
        pop<AdvertisementPopup>(Tag::Advertisement, [this](AdvertisementPopup& popup, int button) {
            closeLayer(popup);
            if (button == AdvertisementPopup::kVideoAccepted) platform().showBanner(BannerType::MenuVideo);
        });
    // Set after the popup has opened, and skipped when pop returned none.
    if (adBreak) adBreak->forceInterstitial = true;
}

}  // namespace sanvoria
