/*
 * Carries the game's requests over to Java. `bindUpCalls` puts the functions here into the
 * delegates of a `PaymentManager`; from then on a request on that object runs its delegate, which
 * in most cases makes one `callJava` call with the name of a Java method. Enums cross as their int
 * values and banner coordinates as whole numbers, while texts and 64-bit amounts are handed on as
 * they are. Answers come back as the return value of the same call. Nothing is stored here, so the
 * bound functions need no object to outlive them.
 */
#include "game/platform/java/up_calls.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/platform/java/java_call.h"

namespace sanvoria::java {
namespace {

using Text = PaymentManager::Text;

/// Toward zero, and like Java's own cast for what no int can hold.
int truncated(float value) {
    // NaN is caught first because it fails every comparison: `clamp` would let it through and the
    // cast would be undefined. The clamp works in double because a float cannot hold INT_MAX
    // exactly; it would round up to 2147483648, which no int can hold. So -2.7 gives -2 and 3e9
    // gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// The store.
void onPay(PaymentType type) {
    // The item crosses as its bare enum value, so `Pack1` arrives as 8. Renumbering `PaymentType`
    // changes what Java receives.
    callJava("onPay", static_cast<int>(type));
}
void onSetUpPayment() {
    callJava("onSetUpPayment");
}
bool onInAppEnabled() {
    // The result type has to be spelled out, since the arguments give the template nothing to
    // deduce it from.
    return callJava<bool>("onInAppEnabled");
}

// Ads.
void onShowBanner2(float x, float y, float width, float height) {
    // For a banner asked for by kind, x is the kind itself: `TableBanner` comes in as 2.0 and
    // leaves as 2, followed by three zeros.
    callJava("onShowBanner2", truncated(x), truncated(y), truncated(width), truncated(height));
}
void onShowBanner(bool show) {
    callJava("onShowBanner", show);
}
// Hiding is the show call with false. No delegate is bound to `onShowBanner` itself, so this is
// its one caller here and true is not sent through it.
void onHideBanner() {
    onShowBanner(false);
}
void onLoadBanner(BannerType kind) {
    callJava("onLoadBanner", static_cast<int>(kind));
}
bool onHasBanner(BannerType kind) {
    return callJava<bool>("onHasBanner", static_cast<int>(kind));
}
bool onIsBannerLoading(BannerType kind) {
    return callJava<bool>("onIsBannerLoading", static_cast<int>(kind));
}
bool onHasAdInitialized() {
    return callJava<bool>("onHasAdInitialized");
}
void onLoadAnotherBanner() {
    callJava("onLoadAnotherBanner");
}
void onAppWall() {
    callJava("onAppWall");
}

// Analytics.
void onTrackEvent(Text name) {
    callJava("onTrackEvent", name);
}
void onTrackEventWithParameter(Text name, Text value) {
    callJava("onTrackEventWithParameter", name, value);
}
// The amount stays 64 bits wide up to the call, so a sum above 2147483647 is not cut on this side.
void onEarnVirtualCurrency(std::int64_t amount) {
    callJava("onEarnVirtualCurrency", amount);
}
void onSpendVirtualCurrency(Text item, std::int64_t amount) {
    callJava("onSpendVirtualCurrency", item, amount);
}
void onLevelUp(Text name, int level) {
    callJava("onLevelUp", name, level);
}
void onPostScore(Text name, int board, std::int64_t score) {
    callJava("onPostScore", name, board, score);
}

// Social log-in.
void onLoginFacebook() {
    callJava("onLoginFacebook");
}
std::string onGetFacebookId() {
    return callJava<std::string>("onGetFacebookId");
}
/// The Java layer hands out no token.
std::string onGetFacebookAccessToken() {
    // An empty text is also what an unbound delegate answers, so callers need one check for both
    // cases.
    return {};
}
void onFacebook() {
    callJava("onFacebook");
}
void onInviteFriends() {
    callJava("onInviteFriends");
}

// Sharing, rating, feedback and links.
void onShare(Text title, Text text) {
    callJava("onShare", title, text);
}
void onShareScreen(Text title, Text text) {
    callJava("onShareScreen", title, text);
}
void onRateUs() {
    callJava("onRateUs");
}
void onFeedback(Text subject) {
    callJava("onFeedback", subject);
}
void onOpenLink(Text link) {
    callJava("onOpenLink", link);
}
void onShowAppLink() {
    callJava("onShowAppLink");
}
void onShowMore() {
    callJava("onShowMore");
}

// Privacy and audience.
bool onHasPrivacyChecked() {
    return callJava<bool>("onHasPrivacyChecked");
}
bool onIsInEuropeanEconomicArea() {
    return callJava<bool>("onIsInEuropeanEconomicArea");
}
void onShowPrivacyForm() {
    callJava("onShowPrivacyForm");
}
void onSetAudience(Audience audience) {
    callJava("onSetAudience", static_cast<int>(audience));
}

// The device and push channels.
void onRequestText(Text prompt) {
    callJava("onRequestText", prompt);
}
void onKeepAwake(bool on) {
    callJava("onKeepAwake", on);
}
void onFinish() {
    callJava("onFinish");
}
bool onIsOnline() {
    return callJava<bool>("onIsOnline");
}
// An empty body has the same effect for the caller as an unbound delegate: the request is accepted
// and nothing happens.
void onSubscribeChannel(Text) {}  // The Java layer has no push channels.
void onUnsubscribeChannel(Text) {}

// The local multiplayer link.
void onCreateServer(Text name) {
    callJava("onCreateServer", name);
}
void onDestroyServer() {
    callJava("onDestroyServer");
}
void onJoinServer(Text name) {
    callJava("onJoinServer", name);
}
void onLeaveServer() {
    callJava("onLeaveServer");
}
// Java's answer goes back to the caller of `sendServer` unchanged. The facade also answers false
// when no delegate is bound, so false alone does not tell the two apart.
bool onSendServer(Text data) {
    return callJava<bool>("onSendServer", data);
}
bool onSendClient(Text client, Text data) {
    return callJava<bool>("onSendClient", client, data);
}
bool onSendAllClients(Text data) {
    return callJava<bool>("onSendAllClients", data);
}

}  // namespace

// Each assignment replaces what the delegate held, so binding twice leaves the same state as once.
// Requests made before this call get the unbound answer. Left alone are `finishTransaction`,
// `restore`, `showFullScreenAD`, `hitSignificantEvent`, `logoutFacebook`, the three Apple requests
// and `isTrackingEnabled`, which therefore keeps answering true unless something else binds it.
void bindUpCalls(PaymentManager& facade) {
    facade.payDelegate = onPay;
    facade.setUpPaymentDelegate = onSetUpPayment;
    facade.inAppEnabledDelegate = onInAppEnabled;

    // Both `showBanner` overloads end in this delegate, as the one that takes a kind forwards to
    // the one with four floats.
    facade.showBannerDelegate = onShowBanner2;
    facade.hideBannerDelegate = onHideBanner;
    facade.loadBannerDelegate = onLoadBanner;
    facade.hasBannerDelegate = onHasBanner;
    facade.isBannerLoadingDelegate = onIsBannerLoading;
    facade.hasAdInitializedDelegate = onHasAdInitialized;
    facade.loadAnotherBannerDelegate = onLoadAnotherBanner;
    facade.goAppWallDelegate = onAppWall;

    facade.trackEventDelegate = onTrackEvent;
    facade.trackEventWithParameterDelegate = onTrackEventWithParameter;
    facade.earnVirtualCurrencyDelegate = onEarnVirtualCurrency;
    facade.spendVirtualCurrencyDelegate = onSpendVirtualCurrency;
    facade.levelUpDelegate = onLevelUp;
    facade.postScoreDelegate = onPostScore;

    facade.loginFacebookDelegate = onLoginFacebook;
    facade.getFacebookIdDelegate = onGetFacebookId;
    facade.getFacebookAccessTokenDelegate = onGetFacebookAccessToken;
    facade.goFacebookDelegate = onFacebook;
    facade.inviteFriendsDelegate = onInviteFriends;

    facade.shareDelegate = onShare;
    facade.shareScreenDelegate = onShareScreen;
    facade.rateUsDelegate = onRateUs;
    facade.feedbackDelegate = onFeedback;
    facade.openLinkDelegate = onOpenLink;
    // The delegate's signature carries a link but `onShowAppLink` takes no argument, so the lambda
    // drops it to make the two fit.
    facade.showAppLinkDelegate = [](Text) { onShowAppLink(); };
    facade.showMoreDelegate = onShowMore;

    facade.hasPrivacyCheckedDelegate = onHasPrivacyChecked;
    facade.isInEuropeanEconomicAreaDelegate = onIsInEuropeanEconomicArea;
    facade.showPrivacyFormDelegate = onShowPrivacyForm;
    facade.setAudienceDelegate = onSetAudience;

    facade.requestTextDelegate = onRequestText;
    facade.keepAwakeDelegate = onKeepAwake;
    facade.finishDelegate = onFinish;
    facade.isOnlineDelegate = onIsOnline;
    facade.subscribeChannelDelegate = onSubscribeChannel;
    facade.unsubscribeChannelDelegate = onUnsubscribeChannel;

    facade.createServerDelegate = onCreateServer;
    facade.destroyServerDelegate = onDestroyServer;
    facade.joinServerDelegate = onJoinServer;
    facade.leaveServerDelegate = onLeaveServer;
    facade.sendServerDelegate = onSendServer;
    facade.sendClientDelegate = onSendClient;
    facade.sendAllClientsDelegate = onSendAllClients;
}

}  // namespace sanvoria::java
