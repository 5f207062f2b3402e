/*
 * Stands in for the phone by filling the delegates of `PaymentManager`. Some calls are only
 * written to `calls`, some are answered from public members that a test sets, and some also lead
 * to a callback. Those callbacks are posted to the main thread's queue, so the game hears of an
 * outcome after its own call has returned. Unset optionals and false switches leave an operation
 * pending, which lets a test look at the state in between.
 */
#include "support/recording_platform.h"

#include <type_traits>

#include "engine/events/main_thread.h"

namespace support {
namespace {

using sanvoria::BannerType;
using sanvoria::PaymentManager;
using sanvoria::PaymentType;

template <class Value>
std::string describe(Value value) {
    if constexpr (std::is_same_v<Value, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else {
        // Enumerators are written as their numbers, and a fraction is cut off: 2.7 becomes "2".
        return std::to_string(static_cast<std::int64_t>(value));
    }
}

template <class Notification, class... Arguments>
void notifyLater(Notification notification, Arguments... arguments) {
    // Everything is captured by copy, because the caller's variables are gone when the queue runs.
    engine::MainThread::getInstance().post(
        [=] { (PaymentManager::getInstance().*notification)(arguments...); });
}

bool isBanner(BannerType kind) {
    // Relies on the order of the enumerators: one added before `TableBanner` counts as a banner.
    return kind <= BannerType::TableBanner;
}

bool isVideo(BannerType kind) {
    return kind == BannerType::MenuVideo || kind == BannerType::StoreVideo;
}

}  // namespace

// Wraps the body in a check that this platform still exists. The delegates belong to a singleton
// that can outlive it, and the bodies capture `this`; once `alive_` is gone, a call returns a
// default value instead of running them.
template <class Result, class... Arguments, class Body>
void RecordingPlatform::bindTo(std::function<Result(Arguments...)>& delegate, Body body) {
    delegate = [alive = std::weak_ptr(alive_), body](Arguments... arguments) {
        return alive.expired() ? Result() : body(arguments...);
    };
}

// Fills a delegate whose call matters only as a line in `calls`; it returns a default value.
template <class Result, class... Arguments>
void RecordingPlatform::record(std::function<Result(Arguments...)>& delegate, const char* operation) {
    bindTo(delegate, [this, operation](Arguments... arguments) {
        write(operation, arguments...);
        return Result();
    });
}

template <class Answer>
void RecordingPlatform::answer(std::function<Answer()>& delegate, const Answer& member) {
    // Captured by reference, so a test may change the member after `bind` and the next call sees
    // it. The argument must therefore be a member of this object, never a temporary.
    bindTo(delegate, [&member] { return member; });
}

template <class... Arguments>
void RecordingPlatform::write(const char* operation, Arguments... arguments) {
    std::string list;
    ((list += ", " + describe(arguments)), ...);
    calls.push_back(operation + ("(" + list.erase(0, 2) + ")"));
}

RecordingPlatform::RecordingPlatform() {
    bind();
}

// Can be called again, as after a restart of the game: each delegate is simply replaced, while
// `calls` and the switches keep their contents.
void RecordingPlatform::bind() {
    auto& facade = PaymentManager::getInstance();

    bindTo(facade.payDelegate, [this](PaymentType type) { pay(type); });
    bindTo(facade.loadBannerDelegate, [this](BannerType kind) { load(kind); });
    bindTo(facade.showBannerDelegate,
           [this](float kind, float, float, float) { show(static_cast<BannerType>(kind)); });
    bindTo(facade.hasBannerDelegate, [this](BannerType kind) { return loadedAds.contains(kind); });
    bindTo(facade.isBannerLoadingDelegate, [this](BannerType kind) { return loadingAds.contains(kind); });
    bindTo(facade.requestTextDelegate, [this](std::string_view prompt) {
        write("requestText", prompt);
        // Without a typed text the request stays open, as if the dialog were still showing.
        if (typedText) notifyLater(&PaymentManager::onTextReceived, *typedText);
    });
    bindTo(facade.loginFacebookDelegate, [this] {
        write("loginFacebook");
        if (facebookLogsIn) notifyLater(&PaymentManager::onFacebookLoggedIn, *facebookLogsIn);
    });
    bindTo(facade.loginAppleDelegate, [this] {
        write("loginApple");
        if (appleLogsIn) notifyLater(&PaymentManager::onAppleLoggedIn, *appleLogsIn);
    });

    answer(facade.hasPrivacyCheckedDelegate, privacyChecked);
    answer(facade.isInEuropeanEconomicAreaDelegate, inEuropeanEconomicArea);
    answer(facade.isTrackingEnabledDelegate, trackingEnabled);
    answer(facade.isOnlineDelegate, online);
    answer(facade.inAppEnabledDelegate, inAppEnabled);
    answer(facade.hasAdInitializedDelegate, adsInitialized);
    answer(facade.getFacebookIdDelegate, facebookId);
    answer(facade.getFacebookAccessTokenDelegate, facebookAccessToken);
    answer(facade.getAppleIdDelegate, appleId);
    answer(facade.getAppleAuthorizationCodeDelegate, appleAuthorizationCode);

    record(facade.setUpPaymentDelegate, "setUpPayment");
    record(facade.finishTransactionDelegate, "finishTransaction");
    record(facade.restoreDelegate, "restore");
    record(facade.hideBannerDelegate, "hideBanner");
    record(facade.showFullScreenADDelegate, "showFullScreenAD");
    record(facade.loadAnotherBannerDelegate, "loadAnotherBanner");
    record(facade.goAppWallDelegate, "goAppWall");
    record(facade.trackEventDelegate, "trackEvent");
    record(facade.trackEventWithParameterDelegate, "trackEventWithParameter");
    record(facade.earnVirtualCurrencyDelegate, "earnVirtualCurrency");
    record(facade.spendVirtualCurrencyDelegate, "spendVirtualCurrency");
    record(facade.levelUpDelegate, "levelUp");
    record(facade.postScoreDelegate, "postScore");
    record(facade.hitSignificantEventDelegate, "hitSignificantEvent");
    record(facade.logoutFacebookDelegate, "logoutFacebook");
    record(facade.goFacebookDelegate, "goFacebook");
    record(facade.inviteFriendsDelegate, "inviteFriends");
    record(facade.shareDelegate, "share");
    record(facade.shareScreenDelegate, "shareScreen");
    record(facade.rateUsDelegate, "rateUs");
    record(facade.feedbackDelegate, "feedback");
    record(facade.openLinkDelegate, "openLink");
    record(facade.showAppLinkDelegate, "showAppLink");
    record(facade.showMoreDelegate, "showMore");
    record(facade.showPrivacyFormDelegate, "showPrivacyForm");
    record(facade.setAudienceDelegate, "setAudience");
    record(facade.keepAwakeDelegate, "keepAwake");
    record(facade.finishDelegate, "finish");
    record(facade.subscribeChannelDelegate, "subscribeChannel");
    record(facade.unsubscribeChannelDelegate, "unsubscribeChannel");
    record(facade.createServerDelegate, "createServer");
    record(facade.destroyServerDelegate, "destroyServer");
    record(facade.joinServerDelegate, "joinServer");
    record(facade.leaveServerDelegate, "leaveServer");
    record(facade.sendServerDelegate, "sendServer");
    record(facade.sendClientDelegate, "sendClient");
    record(facade.sendAllClientsDelegate, "sendAllClients");

    // Gives each product a price of its own from its number, so that item 3 costs "$3.99".
    for (auto item = static_cast<int>(PaymentType::WelcomePack); item <= static_cast<int>(PaymentType::Pack9);
         ++item)
        facade.onProductPriceUpdated(sanvoria::paymentTypeFromType(item), "$" + std::to_string(item) + ".99");
}

std::vector<std::string> RecordingPlatform::callsOf(std::string_view operation) const {
    auto lines = calls;
    // Compares the whole name before the bracket, so "share" does not also pick up "shareScreen".
    std::erase_if(lines,
                  [&](const std::string& line) { return line.substr(0, line.find('(')) != operation; });
    return lines;
}

void RecordingPlatform::pay(PaymentType type) {
    write("pay", type);
    // Three outcomes: unset leaves the purchase pending, true reports the type with 1, and false
    // reports `Incomplete` with 0.
    if (!purchaseCompletes) return;
    notifyLater(&PaymentManager::process, *purchaseCompletes ? type : PaymentType::Incomplete,
                *purchaseCompletes ? 1 : 0);
}

void RecordingPlatform::load(BannerType kind) {
    write("loadBanner", kind);
    if (!adsLoad) {
        // The kind counts as loading until a later load, made with `adsLoad` on, moves it to the
        // loaded ones.
        loadingAds.insert(kind);
        return;
    }
    loadingAds.erase(kind);
    loadedAds.insert(kind);
    if (isVideo(kind)) notifyLater(&PaymentManager::onRewardedVideoReceived);
}

void RecordingPlatform::show(BannerType kind) {
    write("showBanner", kind);
    // Showing uses up a video or interstitial, which must be loaded again, while a banner stays
    // loaded.
    if (!isBanner(kind)) loadedAds.erase(kind);
    if (!adsFinish) return;
    if (isBanner(kind)) {
        notifyLater(&PaymentManager::processBanner);
    } else if (isVideo(kind)) {
        // The reward is posted ahead of the end of the video; with `videosReward` off only the end
        // is reported, as for a video that was broken off.
        if (videosReward) notifyLater(&PaymentManager::onRewardReceived);
        notifyLater(&PaymentManager::onRewardedVideoFinished);
    } else {
        notifyLater(&PaymentManager::onInterstitialFinished);
    }
}

}  // namespace support
