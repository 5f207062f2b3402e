#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/platform/callback_slot.h"
#include "game/platform/platform_types.h"

namespace sanvoria {

/// The one door between the game and the platform layer: store, ads, analytics, social log-in and the device.
///
/// A request calls its delegate, which the platform layer binds; without one it does nothing and answers
/// false or an empty text, so the game runs unchanged on no platform at all. A notification calls its
/// callback, which the waiting screen or manager holds; without one it is dropped. For the main thread only.
class PaymentManager {
public:
    /// Valid during the call only.
    using Text = std::string_view;

    // Names of analytics events.
    static constexpr Text SCORE_REACH = "score_reach";
    static constexpr Text SCORE_UNREACH = "score_unreach";
    static constexpr Text MULTIPLAYER_BLUETOOTH = "multiplayer_bluetooth";
    static constexpr Text MULTIPLAYER_HOTSPOT = "multiplayer_hotspot";
    static constexpr Text ASK_REWARDED_VIDEO = "ask_rewarded_video";
    static constexpr Text LANGUAGE_EVENT = "language";
    static constexpr Text VOICE_OVER_EVENT = "voice_over";
    static constexpr Text AVATAR_INDEX_EVENT = "avatar_index";
    static constexpr Text REWARDED_VIDEO_EVENT = "rewarded_video_event";

    static PaymentManager& getInstance();

    // The store. The outcome of `pay` comes back through `process`.
    void pay(PaymentType type) const;
    void setUpPayment() const;
    void finishTransaction(PaymentType type) const;
    void restore() const;
    bool inAppEnabled() const;
    /// The price as the platform formatted it; empty until it is reported.
    std::string priceOf(PaymentType type) const;

    std::function<void(PaymentType)> payDelegate;
    std::function<void()> setUpPaymentDelegate;
    std::function<void(PaymentType)> finishTransactionDelegate;
    std::function<void()> restoreDelegate;
    std::function<bool()> inAppEnabledDelegate;
    std::map<PaymentType, std::string> prices;

    // Ads. `showBanner(kind)` reaches the delegate as (kind, 0, 0, 0).
    void showBanner(BannerType kind) const;
    void showBanner(float x, float y, float width, float height) const;
    void hideBanner() const;
    void loadBanner(BannerType kind) const;
    bool hasBanner(BannerType kind) const;
    bool isBannerLoading(BannerType kind) const;
    bool hasAdInitialized() const;
    void showFullScreenAD(bool show) const;
    void loadAnotherBanner() const;
    void goAppWall() const;

    std::function<void(float, float, float, float)> showBannerDelegate;
    std::function<void()> hideBannerDelegate;
    std::function<void(BannerType)> loadBannerDelegate;
    std::function<bool(BannerType)> hasBannerDelegate;
    std::function<bool(BannerType)> isBannerLoadingDelegate;
    std::function<bool()> hasAdInitializedDelegate;
    std::function<void(bool)> showFullScreenADDelegate;
    std::function<void()> loadAnotherBannerDelegate;
    std::function<void()> goAppWallDelegate;

    // Analytics.
    void trackEvent(Text name) const;
    void trackEventWithParameter(Text name, Text value) const;
    void earnVirtualCurrency(std::int64_t amount) const;
    void spendVirtualCurrency(Text item, std::int64_t amount) const;
    void levelUp(Text name, int level) const;
    void postScore(Text name, int board, std::int64_t score) const;
    void hitSignificantEvent() const;

    std::function<void(Text)> trackEventDelegate;
    std::function<void(Text, Text)> trackEventWithParameterDelegate;
    std::function<void(std::int64_t)> earnVirtualCurrencyDelegate;
    std::function<void(Text, std::int64_t)> spendVirtualCurrencyDelegate;
    std::function<void(Text, int)> levelUpDelegate;
    std::function<void(Text, int, std::int64_t)> postScoreDelegate;
    std::function<void()> hitSignificantEventDelegate;

    // Social log-in. The outcomes come back through `onFacebookLoggedIn` and `onAppleLoggedIn`.
    void loginFacebook() const;
    std::string getFacebookId() const;
    std::string getFacebookAccessToken() const;
    void logoutFacebook() const;
    void loginApple() const;
    std::string getAppleId() const;
    std::string getAppleAuthorizationCode() const;
    void goFacebook() const;
    void inviteFriends() const;

    std::function<void()> loginFacebookDelegate;
    std::function<std::string()> getFacebookIdDelegate;
    std::function<std::string()> getFacebookAccessTokenDelegate;
    std::function<void()> logoutFacebookDelegate;
    std::function<void()> loginAppleDelegate;
    std::function<std::string()> getAppleIdDelegate;
    std::function<std::string()> getAppleAuthorizationCodeDelegate;
    std::function<void()> goFacebookDelegate;
    std::function<void()> inviteFriendsDelegate;

    // Sharing, rating, feedback and links.
    void share(Text title, Text text) const;
    void shareScreen(Text title, Text text) const;
    void rateUs() const;
    void feedback(Text subject) const;
    void openLink(Text link) const;
    void showAppLink(Text link) const;
    void showMore() const;

    std::function<void(Text, Text)> shareDelegate;
    std::function<void(Text, Text)> shareScreenDelegate;
    std::function<void()> rateUsDelegate;
    std::function<void(Text)> feedbackDelegate;
    std::function<void(Text)> openLinkDelegate;
    std::function<void(Text)> showAppLinkDelegate;
    std::function<void()> showMoreDelegate;

    // Privacy and audience.
    bool hasPrivacyChecked() const;
    bool isInEuropeanEconomicArea() const;
    /// The one request that answers true without a delegate.
    bool isTrackingEnabled() const;
    void showPrivacyForm() const;
    void setAudience(Audience audience) const;

    std::function<bool()> hasPrivacyCheckedDelegate;
    std::function<bool()> isInEuropeanEconomicAreaDelegate;
    std::function<bool()> isTrackingEnabledDelegate;
    std::function<void()> showPrivacyFormDelegate;
    std::function<void(Audience)> setAudienceDelegate;

    // The device and push channels. The text typed for `requestText` comes back through `onTextReceived`.
    void requestText(Text prompt) const;
    void keepAwake(bool on) const;
    void finish() const;
    bool isOnline() const;
    void subscribeChannel(Text channel) const;
    void unsubscribeChannel(Text channel) const;

    std::function<void(Text)> requestTextDelegate;
    std::function<void(bool)> keepAwakeDelegate;
    std::function<void()> finishDelegate;
    std::function<bool()> isOnlineDelegate;
    std::function<void(Text)> subscribeChannelDelegate;
    std::function<void(Text)> unsubscribeChannelDelegate;

    // The local multiplayer link.
    void createServer(Text name) const;
    void destroyServer() const;
    void joinServer(Text name) const;
    void leaveServer() const;
    bool sendServer(Text data) const;
    bool sendClient(Text client, Text data) const;
    bool sendAllClients(Text data) const;

    std::function<void(Text)> createServerDelegate;
    std::function<void()> destroyServerDelegate;
    std::function<void(Text)> joinServerDelegate;
    std::function<void()> leaveServerDelegate;
    std::function<bool(Text)> sendServerDelegate;
    std::function<bool(Text, Text)> sendClientDelegate;
    std::function<bool(Text)> sendAllClientsDelegate;

    // Notifications, which the platform layer calls.
    void process(PaymentType type, int result) const;
    void onProductPriceUpdated(PaymentType type, const std::string& text);
    void onTextReceived(const std::string& text) const;
    void processBanner() const;
    void onRewardReceived() const;
    void onRewardedVideoFinished() const;
    void onRewardedVideoReceived() const;
    void onInterstitialFinished() const;
    void onRemoteConfigIntUpdated(int index, int value) const;
    void onFacebookLoggedIn(bool ok) const;
    void onAppleLoggedIn(bool ok) const;
    void processMessage(const std::string& message) const;
    void processShare(PostType post) const;
    void onServerCreated(bool ok) const;
    void onServerJoined(bool ok) const;
    void onDataReceived(const std::string& sender, const std::string& data) const;
    void onStateChanged(const std::string& peer, int state) const;

    CallbackSlot<PaymentType, int> processCallback;
    CallbackSlot<const std::string&> onTextReceivedCallback;
    CallbackSlot<> processBannerCallback;
    CallbackSlot<> onRewardReceivedCallback;
    CallbackSlot<> onRewardedVideoFinishedCallback;
    CallbackSlot<> onRewardedVideoReceivedCallback;
    CallbackSlot<> onInterstitialFinishedCallback;
    CallbackSlot<int, int> onRemoteConfigIntUpdatedCallback;
    CallbackSlot<bool> onFacebookLoggedInCallback;
    CallbackSlot<bool> onAppleLoggedInCallback;
    CallbackSlot<const std::string&> processMessageCallback;
    CallbackSlot<PostType> processShareCallback;
    CallbackSlot<bool> onServerCreatedCallback;
    CallbackSlot<bool> onServerJoinedCallback;
    CallbackSlot<const std::string&, const std::string&> onDataReceivedCallback;
    CallbackSlot<const std::string&, int> onStateChangedCallback;

    /// Held by the session, which lives a floor above: `process` saves through it.
    CallbackSlot<> saveSessionCallback;
};

}  // namespace sanvoria
