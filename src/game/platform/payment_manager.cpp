/*
 * Passes requests out to the platform and notifications back to the game. A request goes through
 * `ask`, which calls the bound delegate or gives a default answer; `isTrackingEnabled` does its
 * own test because its default is true. A notification is handed to its callback slot, with two
 * that do more: `process` may first save the session, and `onProductPriceUpdated` fills the price
 * table that `priceOf` reads. Requests start no wait and keep no record, so an outcome that
 * arrives later reaches the game only through a notification.
 */
#include "game/platform/payment_manager.h"

#include "base/instance.h"

namespace sanvoria {
namespace {

// The one result that `process` acts on itself; other values are only passed along.
constexpr int kPurchaseCompleted = 1;

/// The delegate's answer; nothing, false or an empty text when it is not bound.
template <class Result, class... Parameters, class... Arguments>
Result ask(const std::function<Result(Parameters...)>& delegate, Arguments... arguments) {
    // Testing the delegate first matters, as calling an empty `std::function` throws. `Result()`
    // is the default of whatever type the delegate returns: false for `hasBanner`, an empty string
    // for `getFacebookId`, and for void simply nothing, which lets requests without an answer
    // share this helper. The arguments have a template pack of their own, so they need only
    // convert to the delegate's parameters.
    return delegate ? delegate(arguments...) : Result();
}

}  // namespace

PaymentManager& PaymentManager::getInstance() {
    return base::instance<PaymentManager>();
}

// Returning says nothing about the purchase. Without a delegate nothing here calls `process`
// either, so a caller that waits for an outcome would get none.
void PaymentManager::pay(PaymentType type) const {
    ask(payDelegate, type);
}

void PaymentManager::setUpPayment() const {
    ask(setUpPaymentDelegate);
}

void PaymentManager::finishTransaction(PaymentType type) const {
    ask(finishTransactionDelegate, type);
}

void PaymentManager::restore() const {
    ask(restoreDelegate);
}

bool PaymentManager::inAppEnabled() const {
    return ask(inAppEnabledDelegate);
}

std::string PaymentManager::priceOf(PaymentType type) const {
    // `find` is used because `[]` does not work on a const map and would add an empty entry for
    // each item asked about. `Incomplete` and `FreeChips` are both 6 and so share one entry.
    const auto found = prices.find(type);
    return found == prices.end() ? std::string() : found->second;
}

void PaymentManager::showBanner(BannerType kind) const {
    // The kind travels in the x coordinate, with zeros for the rest, because one delegate serves
    // both overloads. `StoreVideo` becomes (10, 0, 0, 0). The cast is required, as a scoped enum
    // does not convert to float by itself, and it loses nothing for numbers this small.
    showBanner(static_cast<float>(kind), 0, 0, 0);
}

void PaymentManager::showBanner(float x, float y, float width, float height) const {
    ask(showBannerDelegate, x, y, width, height);
}

void PaymentManager::hideBanner() const {
    ask(hideBannerDelegate);
}

void PaymentManager::loadBanner(BannerType kind) const {
    ask(loadBannerDelegate, kind);
}

bool PaymentManager::hasBanner(BannerType kind) const {
    return ask(hasBannerDelegate, kind);
}

bool PaymentManager::isBannerLoading(BannerType kind) const {
    return ask(isBannerLoadingDelegate, kind);
}

bool PaymentManager::hasAdInitialized() const {
    return ask(hasAdInitializedDelegate);
}

void PaymentManager::showFullScreenAD(bool show) const {
    ask(showFullScreenADDelegate, show);
}

void PaymentManager::loadAnotherBanner() const {
    ask(loadAnotherBannerDelegate);
}

void PaymentManager::goAppWall() const {
    ask(goAppWallDelegate);
}

void PaymentManager::trackEvent(Text name) const {
    ask(trackEventDelegate, name);
}

void PaymentManager::trackEventWithParameter(Text name, Text value) const {
    ask(trackEventWithParameterDelegate, name, value);
}

void PaymentManager::earnVirtualCurrency(std::int64_t amount) const {
    ask(earnVirtualCurrencyDelegate, amount);
}

void PaymentManager::spendVirtualCurrency(Text item, std::int64_t amount) const {
    ask(spendVirtualCurrencyDelegate, item, amount);
}

void PaymentManager::levelUp(Text name, int level) const {
    ask(levelUpDelegate, name, level);
}

void PaymentManager::postScore(Text name, int board, std::int64_t score) const {
    ask(postScoreDelegate, name, board, score);
}

void PaymentManager::hitSignificantEvent() const {
    ask(hitSignificantEventDelegate);
}

void PaymentManager::loginFacebook() const {
    ask(loginFacebookDelegate);
}

std::string PaymentManager::getFacebookId() const {
    return ask(getFacebookIdDelegate);
}

std::string PaymentManager::getFacebookAccessToken() const {
    return ask(getFacebookAccessTokenDelegate);
}

void PaymentManager::logoutFacebook() const {
    ask(logoutFacebookDelegate);
}

void PaymentManager::loginApple() const {
    ask(loginAppleDelegate);
}

std::string PaymentManager::getAppleId() const {
    return ask(getAppleIdDelegate);
}

std::string PaymentManager::getAppleAuthorizationCode() const {
    return ask(getAppleAuthorizationCodeDelegate);
}

void PaymentManager::goFacebook() const {
    ask(goFacebookDelegate);
}

void PaymentManager::inviteFriends() const {
    ask(inviteFriendsDelegate);
}

void PaymentManager::share(Text title, Text text) const {
    ask(shareDelegate, title, text);
}

void PaymentManager::shareScreen(Text title, Text text) const {
    ask(shareScreenDelegate, title, text);
}

void PaymentManager::rateUs() const {
    ask(rateUsDelegate);
}

void PaymentManager::feedback(Text subject) const {
    ask(feedbackDelegate, subject);
}

void PaymentManager::openLink(Text link) const {
    ask(openLinkDelegate, link);
}

void PaymentManager::showAppLink(Text link) const {
    ask(showAppLinkDelegate, link);
}

void PaymentManager::showMore() const {
    ask(showMoreDelegate);
}

bool PaymentManager::hasPrivacyChecked() const {
    return ask(hasPrivacyCheckedDelegate);
}

bool PaymentManager::isInEuropeanEconomicArea() const {
    return ask(isInEuropeanEconomicAreaDelegate);
}

bool PaymentManager::isTrackingEnabled() const {
    // An unbound delegate makes the left side true, and the right side is then skipped, so the
    // empty function is not called. `ask` would not do here, since its default for bool is false.
    return !isTrackingEnabledDelegate || isTrackingEnabledDelegate();
}

void PaymentManager::showPrivacyForm() const {
    ask(showPrivacyFormDelegate);
}

void PaymentManager::setAudience(Audience audience) const {
    ask(setAudienceDelegate, audience);
}

void PaymentManager::requestText(Text prompt) const {
    ask(requestTextDelegate, prompt);
}

void PaymentManager::keepAwake(bool on) const {
    ask(keepAwakeDelegate, on);
}

void PaymentManager::finish() const {
    ask(finishDelegate);
}

// False covers both a device that is offline and a platform that has bound no delegate.
bool PaymentManager::isOnline() const {
    return ask(isOnlineDelegate);
}

void PaymentManager::subscribeChannel(Text channel) const {
    ask(subscribeChannelDelegate, channel);
}

void PaymentManager::unsubscribeChannel(Text channel) const {
    ask(unsubscribeChannelDelegate, channel);
}

void PaymentManager::createServer(Text name) const {
    ask(createServerDelegate, name);
}

void PaymentManager::destroyServer() const {
    ask(destroyServerDelegate);
}

void PaymentManager::joinServer(Text name) const {
    ask(joinServerDelegate, name);
}

void PaymentManager::leaveServer() const {
    ask(leaveServerDelegate);
}

bool PaymentManager::sendServer(Text data) const {
    return ask(sendServerDelegate, data);
}

// Both parameters are string views, so swapped arguments compile without complaint. The receiver
// comes first, then the data.
bool PaymentManager::sendClient(Text client, Text data) const {
    return ask(sendClientDelegate, client, data);
}

bool PaymentManager::sendAllClients(Text data) const {
    return ask(sendAllClientsDelegate, data);
}

void PaymentManager::process(PaymentType type, int result) const {
    // The save comes before the callback, so whatever the callback does next finds the session
    // already saved. `SavedItem` with result 1 runs both slots; `SavedItem` with 0, or `Pack1`
    // with 1, runs only `processCallback`.
    if (type == PaymentType::SavedItem && result == kPurchaseCompleted) saveSessionCallback();
    processCallback(type, result);
}

// The one notification that changes the manager, hence not const. A later price for the same item
// replaces the earlier one. No callback is told, so a screen that already shows a price has to ask
// `priceOf` again.
void PaymentManager::onProductPriceUpdated(PaymentType type, const std::string& text) {
    prices[type] = text;
}

void PaymentManager::onTextReceived(const std::string& text) const {
    onTextReceivedCallback(text);
}

void PaymentManager::processBanner() const {
    processBannerCallback();
}

void PaymentManager::onRewardReceived() const {
    onRewardReceivedCallback();
}

void PaymentManager::onRewardedVideoFinished() const {
    onRewardedVideoFinishedCallback();
}

void PaymentManager::onRewardedVideoReceived() const {
    onRewardedVideoReceivedCallback();
}

void PaymentManager::onInterstitialFinished() const {
    onInterstitialFinishedCallback();
}

// Index and value are both ints and pass through unchecked; their order is all that tells them
// apart.
void PaymentManager::onRemoteConfigIntUpdated(int index, int value) const {
    onRemoteConfigIntUpdatedCallback(index, value);
}

// Only success or failure is reported. The id is not part of it and has to be asked for with
// `getFacebookId`.
void PaymentManager::onFacebookLoggedIn(bool ok) const {
    onFacebookLoggedInCallback(ok);
}

void PaymentManager::onAppleLoggedIn(bool ok) const {
    onAppleLoggedInCallback(ok);
}

void PaymentManager::processMessage(const std::string& message) const {
    processMessageCallback(message);
}

void PaymentManager::processShare(PostType post) const {
    processShareCallback(post);
}

void PaymentManager::onServerCreated(bool ok) const {
    onServerCreatedCallback(ok);
}

void PaymentManager::onServerJoined(bool ok) const {
    onServerJoinedCallback(ok);
}

// Both strings reach the callback by reference and belong to the caller, so a callback that needs
// them later must copy them.
void PaymentManager::onDataReceived(const std::string& sender, const std::string& data) const {
    onDataReceivedCallback(sender, data);
}

// The state is passed on as a plain number; its meaning is left to the callback.
void PaymentManager::onStateChanged(const std::string& peer, int state) const {
    onStateChangedCallback(peer, state);
}

}  // namespace sanvoria
