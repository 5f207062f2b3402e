/*
 * Takes pictures of the chip store, the ad break and the phone's own dialogs. Each test first
 * installs the desktop phone over a fake workstation, because the purchase, video and dialog
 * pictures come from it, and then drives the popups by picture name or visible text.
 */
#include "desktop/phone.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "game/store/advertisement_popup.h"
#include "game/store/buy_chips_popup.h"
#include "support/fake_workstation.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

namespace {

/// These pictures show the desktop's own prices, cards and dialogs.
void useDesktopPhone() {
    // The phone object is gone when this function returns, so the tests rely on what its
    // construction leaves in place. The ads are loaded after it for the same reason.
    const desktop::Phone phone(std::make_shared<support::FakeWorkstation>());
    ADManager::getInstance().checkAndLoadVideoAds();
}

}  // namespace

TEST_P(Tour, ChipsStore) {
    useDesktopPhone();
    game.popUp<BuyChipsPopup>();
    shoot("store");
    game.find<engine::TableView>()->setContentOffset(1000);
    shoot("store_end");
    game.tapText("TEST $100");
    shoot("store_purchase");
}

TEST_P(Tour, ChipsStoreVideo) {
    useDesktopPhone();
    game.popUp<BuyChipsPopup>();
    game.tap("buy_dot_tier_0");
    shoot("store_video_offer");
    game.tap("big_rewarded_video");
    shoot("store_video");
    // Nothing is tapped between these two pictures; the longer settling time alone carries the
    // video on to its reward.
    shoot("store_video_reward", 3.5);
    game.tap("back");

    game.popUp<BuyChipsPopup>();
    shoot("store_countdown");
    // The tap finds the countdown by its text, so it depends on how little time has passed since
    // the video. Longer waits before this line would change the label.
    game.tapText("07:59");
    shoot("store_video_too_soon");
}

TEST_P(Tour, AdBreak) {
    useDesktopPhone();
    game.popUp<AdvertisementPopup>();
    shoot("ad_break");
    game.tap("rewarded_video");
    shoot("ad_break_offer");
}

TEST_P(Tour, PhoneDialogs) {
    useDesktopPhone();
    game.showBackdrop();
    auto& facade = PaymentManager::getInstance();

    facade.requestText(translated("Please enter:") + "\nx7Kq2B");
    game.director().input().textTyped("Jade 阿");
    // Typed text is already entered, while composed text is still in the input method, so the
    // picture shows both kinds at once.
    game.director().input().textComposed("zhen");
    shoot("phone_text");
    game.tap("no");

    facade.share("", "");
    shoot("phone_share");
    game.tap("yes");

    facade.loginFacebook();
    shoot("phone_facebook");
}

}  // namespace tour
