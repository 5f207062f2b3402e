#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/payment_manager.h"

namespace support {

/// A phone for tests: it binds every delegate of the `PaymentManager`, writes down what it is told to do, and
/// answers as its public members say. Its notifications arrive on the next turn of `engine::MainThread`.
class RecordingPlatform {
public:
    RecordingPlatform();
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    /// Binds the delegates and reports prices such as "$8.99" for item 8. Needed again after a restart.
    void bind();

    /// One line for each order, such as "showBanner(9)" or "levelUp(avatar_3, 4)". Questions, which screens
    /// ask every frame, are left out.
    std::vector<std::string> calls;

    /// The lines of one operation.
    std::vector<std::string> callsOf(std::string_view operation) const;

    bool privacyChecked = true;
    bool inEuropeanEconomicArea = false;
    bool trackingEnabled = true;
    bool online = true;
    bool inAppEnabled = true;

    bool adsInitialized = true;
    /// When false, an ad that is asked for stays in `loadingAds`.
    bool adsLoad = true;
    /// When false, an ad that is shown reports nothing.
    bool adsFinish = true;
    /// Whether a rewarded video is watched to its end.
    bool videosReward = true;
    std::set<sanvoria::BannerType> loadedAds;
    std::set<sanvoria::BannerType> loadingAds;

    // How the user answers each dialog. Without a value it stays open, and the test notifies the facade
    // itself.
    std::optional<bool> purchaseCompletes;
    std::optional<bool> facebookLogsIn;
    std::optional<bool> appleLogsIn;
    std::optional<std::string> typedText;

    std::string facebookId;
    std::string facebookAccessToken;
    std::string appleId;
    std::string appleAuthorizationCode;

private:
    template <class Result, class... Arguments, class Body>
    void bindTo(std::function<Result(Arguments...)>& delegate, Body body);
    template <class Result, class... Arguments>
    void record(std::function<Result(Arguments...)>& delegate, const char* operation);
    template <class Answer>
    void answer(std::function<Answer()>& delegate, const Answer& member);
    template <class... Arguments>
    void write(const char* operation, Arguments... arguments);

    void pay(sanvoria::PaymentType type);
    void load(sanvoria::BannerType kind);
    void show(sanvoria::BannerType kind);

    /// The facade may outlive this object; its delegates then do nothing.
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
};

}  // namespace support
