/*
 * Fills the delegates of the `PaymentManager` with desktop answers: clipboard, browser, dialogs,
 * placeholder ads and test purchases. The constructor binds them group by group, and from then on
 * the game calls the delegates without going through the `Phone`. What the game is to hear back,
 * such as an entered text, is sent through `notify`.
 */
#include "desktop/phone.h"

#include <algorithm>

#include "base/build_settings.h"
#include "base/log.h"
#include "desktop/phone/message_dialog.h"
#include "desktop/phone/notify.h"
#include "desktop/phone/placeholder_ads.h"
#include "desktop/phone/test_purchases.h"
#include "desktop/phone/text_dialog.h"
#include "engine/scene/director.h"
#include "game/core/translation.h"

namespace desktop {
namespace {

using sanvoria::BannerType;
using sanvoria::PaymentManager;
using sanvoria::translated;
using Text = PaymentManager::Text;

// Serves the questions that have one fixed answer here, such as whether the device is online or
// the store is enabled.
bool yes() {
    return true;
}

/// Any other link could name a file or a program.
bool isWebLink(Text link) {
    // The scheme must be in lower case, and a space or control byte anywhere refuses the link.
    // Bytes are compared unsigned; as signed ones, those of letters beyond ASCII would be negative
    // and count as below the space.
    return (link.starts_with("https://") || link.starts_with("http://")) &&
           std::ranges::none_of(link, [](unsigned char byte) { return byte <= ' '; });
}

void openLink(Workstation& workstation, Text link) {
    if (!isWebLink(link)) return base::logError("phone", "only http and https links are opened");
    if (workstation.openInBrowser(std::string(link))) return;
    // Reached when no browser took the link: the player can still paste it elsewhere.
    workstation.setClipboardText(std::string(link));
    showNotice(translated("No browser"));
}

}  // namespace

Phone::Phone(std::shared_ptr<Workstation> workstation) : workstation_(std::move(workstation)) {
    bindDevice();
    bindAds();
    bindStore();
    bindSharing();
}

void Phone::bindDevice() const {
    auto& facade = PaymentManager::getInstance();
    facade.isOnlineDelegate = yes;
    facade.finishDelegate = [] { engine::Director::getInstance().quit(); };
    // Captures a copy of the shared pointer and not `this`, since the delegates stay in the facade
    // when the phone is gone.
    facade.keepAwakeDelegate = [workstation = workstation_](bool on) { workstation->keepAwake(on); };
    facade.requestTextDelegate = [workstation = workstation_](Text prompt) {
        showOnOverlay<TextDialog>(prompt, workstation, [](const std::string& text) {
            // `notify` keeps its own copy of the text, so the reference need not last until the
            // next frame.
            notify(&PaymentManager::onTextReceived, text);
        });
    };
}

void Phone::bindAds() const {
    auto& facade = PaymentManager::getInstance();
    // One object is shared by the four banner delegates, so that loading, asking, showing and
    // hiding see the same state. It lives as long as one of them does.
    const auto ads = std::make_shared<PlaceholderAds>();
    facade.hasPrivacyCheckedDelegate = yes;
    facade.hasAdInitializedDelegate = yes;
    facade.loadBannerDelegate = [ads](BannerType kind) { ads->load(kind); };
    facade.hasBannerDelegate = [ads](BannerType kind) { return ads->isLoaded(kind); };
    // The kind arrives as a float and is cast back to the enumeration; the other three numbers
    // have no use here.
    facade.showBannerDelegate = [ads](float kind, float, float, float) {
        ads->show(static_cast<BannerType>(kind));
    };
    facade.hideBannerDelegate = [ads] { ads->hideBanner(); };
}

void Phone::bindStore() const {
    auto& facade = PaymentManager::getInstance();
    facade.inAppEnabledDelegate = yes;
    facade.payDelegate = confirmTestPurchase;
    reportTestPrices();
}

void Phone::bindSharing() const {
    auto& facade = PaymentManager::getInstance();
    // Sharing copies the text alone; the title is dropped.
    facade.shareDelegate = [workstation = workstation_](Text /*title*/, Text text) {
        workstation->setClipboardText(std::string(text));
        showNotice(translated("Copied to the clipboard"));
    };

    // One closure serves links, rating and feedback, so all three go through the check in
    // `openLink`. It holds the workstation itself, and each delegate below gets a copy.
    const auto open = [workstation = workstation_](Text link) { openLink(*workstation, link); };
    facade.openLinkDelegate = open;
    facade.rateUsDelegate = [open] { open(base::settings::kProjectPage); };
    facade.feedbackDelegate = [open](Text /*subject*/) { open(base::settings::kProjectPage); };

    // The failed login is reported only once the notice is dismissed, whether by its button, Enter
    // or Escape.
    facade.loginFacebookDelegate = [] {
        showNotice(translated("No Facebook on the desktop"),
                   [] { notify(&PaymentManager::onFacebookLoggedIn, false); });
    };
}

}  // namespace desktop
