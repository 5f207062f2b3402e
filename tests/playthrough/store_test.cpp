/*
 * Buys, cancels, watches a video and redeems coupons in the store, with the services keeping the
 * balance. A test opens the store over a backdrop, answers the prompts that come up and checks
 * whether the store closed and what was paid. The callback that closes the store first notes
 * whether anything was bought; expectClosedWith compares that note, the balance at the services
 * and the balance in the session. Tests that open the store twice rely on the services and the
 * session lasting from one visit to the next.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "desktop/phone.h"
#include "game/core/session.h"
#include "game/store/ad_manager.h"
#include "game/store/buy_chips_popup.h"
#include "support/fake_workstation.h"
#include "support/online_game.h"

namespace sanvoria {
namespace {

/// The store with the real services behind it and the desktop's phone in front.
class StorePlaythrough : public testing::Test {
protected:
    static constexpr std::int64_t kStart = 3000;

    StorePlaythrough() {
        game.logIn(kStart);
        ADManager::getInstance().checkAndLoadVideoAds();
    }

    void openStore() {
        enum class Tag { Store };
        Screen& screen = game.showBackdrop();
        screen.pop<BuyChipsPopup>(Tag::Store, [this, &screen](BuyChipsPopup& store, int) {
            // Read before the layer is closed, as the store must not be touched after that.
            purchased = store.purchased;
            screen.closeLayer(store);
        });
        game.run(0.6);
    }

    void redeem(std::string_view code) {
        openStore();
        answerCoupon(code, "yes");
    }

    void answerCoupon(std::string_view code, std::string_view button) {
        game.tapAt({10, kWindow.height - 10});
        game.waitForText("Code");
        game.director().input().textTyped(code);
        game.tap(button);
    }

    void expectClosedWith(bool chipsAdded, std::int64_t balance) {
        ASSERT_TRUE(game.runUntil([this] { return !game.find<BuyChipsPopup>(); }, 10));
        EXPECT_EQ(purchased, chipsAdded);
        EXPECT_EQ(game.serviceBalance(), balance);
        EXPECT_EQ(Session::getInstance().player.balance, balance);
    }

    support::OnlineGame game;
    desktop::Phone phone{std::make_shared<support::FakeWorkstation>()};
    bool purchased = false;
};

TEST_F(StorePlaythrough, TheLargestPackIsScrolledToAndBought) {
    openStore();
    game.drag({200, 300}, {200, 900});
    game.tapText("TEST $100");
    game.waitForText("No money is charged");
    game.tap("yes");
    // Far beyond 32 bits, so a balance cut to an int anywhere on the way would show.
    expectClosedWith(true, kStart + 450'000'000'000);
}

TEST_F(StorePlaythrough, ACancelledPurchaseLeavesTheStoreOpen) {
    openStore();
    game.tapText("TEST $2");
    EXPECT_TRUE(game.find<BuyChipsPopup>()->isSpinning());
    game.tap("no");
    game.run(1);
    EXPECT_FALSE(game.waitFor<BuyChipsPopup>().isSpinning());
    game.tap("back");
    expectClosedWith(false, kStart);
}

TEST_F(StorePlaythrough, TheWelcomePackLeavesTheList) {
    openStore();
    game.tapAt({496, 896});
    game.tap("yes");
    expectClosedWith(true, kStart + 60'000'000);

    openStore();
    EXPECT_FALSE(game.sees("tier_1_welcome.png"));
    // The point that bought the welcome pack a moment ago now leads to another offer.
    game.tapAt({496, 896});
    game.waitFor("100k_chips.png");
}

TEST_F(StorePlaythrough, TheVideoPaysOnceAndThenCountsDown) {
    openStore();
    game.tap("buy_dot_tier_0");
    game.tap("big_rewarded_video");
    game.waitForText("You get $100,000");
    game.run(0.6);
    // Taken before the first press, which may close the popup. Three presses at this place must
    // still pay the 100,000 once.
    const auto button = support::Stage::centreOf(*game.pictures("back").back());
    for (int press = 0; press < 3; ++press) game.tapAt(button);
    expectClosedWith(true, kStart + 100'000);

    openStore();
    // Any of 07:59:50 to 07:59:59 fits, as a few seconds of the eight hours may have gone by.
    game.tapText("07:59:5");
    game.waitForText("Your next free chips");
    game.tap("back");
    // The whole eight hours pass in one step. The free chips are due again, but the button has no
    // dot until an ad is loaded.
    game.step(8 * 3600);
    game.tap("buy_tier_0");
    game.waitForText("No video is ready");
    ADManager::getInstance().checkAndLoadVideoAds();
    game.waitFor("buy_dot_tier_0");
}

TEST_F(StorePlaythrough, ACouponPaysOnce) {
    ASSERT_TRUE(
        base::writeFileAtomically(game.services().dataFolder() + "/coupons.json", R"({"WELCOME": 5000})"));
    redeem("WELCOME");
    expectClosedWith(true, kStart + 5000);
    // The first use is remembered, so this time the store closes with nothing paid.
    redeem("WELCOME");
    expectClosedWith(false, kStart + 5000);
}

TEST_F(StorePlaythrough, ACancelledOrBlankCouponSendsNothingAndLeavesTheStoreOpen) {
    openStore();
    for (const auto& [code, button] : {std::pair{"WELCOME", "no"}, {"   ", "yes"}}) {
        answerCoupon(code, button);
        game.run(1);
        EXPECT_FALSE(game.waitFor<BuyChipsPopup>().isSpinning());
    }
    EXPECT_EQ(game.services().count("coupon"), 0U);
}

}  // namespace
}  // namespace sanvoria
