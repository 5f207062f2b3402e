/*
 * Chooses what the main menu puts before the player unasked, and runs those prompts. The start
 * prompt weighs a refill first, then a video asked for by the start tag, and then the occasional
 * prompts, of which at most one appears per call. Times kept in the session space these out. The
 * offers share one helper, which differs only in the text and in what a yes does.
 */
#include "base/build_settings.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/main_scene_layout.h"
#include "game/platform/payment_manager.h"
#include "game/widgets/popup_sprite.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

/// A smaller balance is topped up to this.
constexpr std::int64_t kRefillChips = poker::kStartingChips;

constexpr double kRewardPromptInterval = 900;
constexpr double kLoadingAdInterval = 300;
constexpr double kLoadingAdSeconds = 10;

// All four conditions must hold: not rated yet, not come from an advertisement, long enough since
// the last question and long enough since the launch.
bool isLikeQuestionDue(const Session& session) {
    return !session.settings.has_rated && !session.cameFromAdvertisement &&
           intervalHasPassed(session.settings.ask_like_time, session.remoteConfig.askLikeInterval) &&
           intervalHasPassed(session.launchTime, session.remoteConfig.askLikeDelayAfterLaunch);
}

bool isLoadingAdDue(const Session& session) {
    return !PaymentManager::getInstance().isTrackingEnabled() && !session.cameFromAdvertisement &&
           intervalHasPassed(session.lastLoadingAdPromptTime, kLoadingAdInterval);
}

void markRated() {
    Session& session = Session::getInstance();
    session.settings.has_rated = true;
    session.save();
}

}  // namespace

void MainScene::showStartPrompt() {
    Session& session = Session::getInstance();
    // The refill lifts the balance to the limit rather than adding to it, and it takes precedence
    // over videos and questions.
    if (session.player.balance < kRefillChips) {
        session.player.balance = kRefillChips;
        animateBalance();
        performUpdatePlayerInfo();
        popRefill();
    } else if (hasRewardedVideo() && startTag() == kPlayVideoTag) {
        PaymentManager::getInstance().showBanner(BannerType::MenuVideo);
    } else if (session.mainMenuShown) {
        // Until mainMenuShown is set, the occasional prompts stay away.
        showOccasionalPrompt();
    }
}

void MainScene::showOccasionalPrompt() {
    Session& session = Session::getInstance();
    // The order is the priority: while a video offer is due, the like question waits for a later
    // call.
    if (hasRewardedVideo() && intervalHasPassed(session.lastRewardPromptTime, kRewardPromptInterval)) {
        popAskRewardGraph(BannerType::MenuVideo, false);
        session.lastRewardPromptTime = base::now();
    } else if (isLikeQuestionDue(session)) {
        popAskLike();
        // The time counts from the showing, whatever the answer. It belongs to the settings and is
        // saved at once; the other two branches only set their times.
        session.settings.ask_like_time = base::now();
        session.save();
    } else if (isLoadingAdDue(session)) {
        popLoadingAD();
        session.lastLoadingAdPromptTime = base::now();
    }
}

void MainScene::popRefill() {
    popNotice(Tag::Refill, translated("Refill message"), [this](PopupSprite& notice, int) {
        closeLayer(notice);
        // An answer of the service may have brought the old balance back meanwhile.
        Session& session = Session::getInstance();
        // A balance that has meanwhile grown beyond the limit is kept, not lowered to it.
        if (session.player.balance >= kRefillChips) return;
        session.player.balance = kRefillChips;
        session.save();
        animateBalance();
    });
}

void MainScene::popAskLike() {
    popQuestion(Tag::AskLike, translated("Do you like this game?"),
                [this](PopupSprite& question, int button) {
                    // The next question opens while this one still stands, which works because
                    // their tags differ.
                    button == PopupSprite::kYes ? popAskRateUs() : popAskFeedback();
                    removeLayer(question);
                });
}

void MainScene::popAskRateUs() {
    popOffer(Tag::AskRateUs, "Would you mind to rate us on the Store?", [] {
        markRated();
        PaymentManager::getInstance().rateUs();
    });
}

void MainScene::popAskFeedback() {
    // Agreeing to give feedback also counts as rated, so the like question stops after either
    // offer is accepted. A no leaves it to return after its interval.
    popOffer(Tag::AskFeedback, "Would you mind to tell us how we could improve this app?", [] {
        markRated();
        PaymentManager::getInstance().feedback(translated("Suggestions on Sanvoria"));
    });
}

// The tag has the same number as AskRateUs, so the two never stand together.
void MainScene::popAskOnline() {
    popOffer(Tag::AskOnline, "End of life message",
             [] { PaymentManager::getInstance().openLink(base::settings::kAnnouncementPage); });
}

void MainScene::popLoadingAD() {
    PopupSprite* notice = popNotice(Tag::LoadingAd, translated("Loading AD iPhone"));
    // Without a notice there is nothing to close later, so neither the spinner nor the timer
    // starts.
    if (!notice) return;
    // With the button hidden, the timer below is what ends the notice.
    notice->setButtonVisible(false);
    // The offset follows the popups' scale: at 0.5 the spinner stands 175 below the centre instead
    // of 350.
    showSpinner({.at = visible_.centre() + kMainSceneLayout.loadingAdSpinner * popupScale(), .z = 6});
    after(kLoadingAdSeconds, [this, notice] {
        closeLayer(*notice);
        hideSpinner();
    });
}

void MainScene::popOffer(Tag tag, std::string_view textKey, std::function<void()> accept) {
    popQuestion(tag, translated(textKey),
                [this, accept = std::move(accept)](PopupSprite& question, int button) {
                    // A no closes the question; a yes runs the action first and then removes the
                    // question at once.
                    if (button != PopupSprite::kYes) return closeLayer(question);
                    accept();
                    removeLayer(question);
                });
}

}  // namespace sanvoria
