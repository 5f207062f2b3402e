/*
 * Checks the facade between game and platform, whose callbacks may be unset, and the slots that
 * hold such callbacks while owners come and go.
 */
#include "game/platform/payment_manager.h"

#include <gmock/gmock.h>

namespace sanvoria {
namespace {

using testing::ElementsAre;

TEST(PaymentManager, WithoutAPlatformEveryAnswerIsItsDefault) {
    PaymentManager facade;
    facade.pay(PaymentType::Pack1);
    facade.onRewardReceived();
    EXPECT_FALSE(facade.hasBanner(BannerType::MenuVideo));
    EXPECT_EQ(facade.getFacebookId(), "");
    EXPECT_TRUE(facade.isTrackingEnabled());

    facade.isTrackingEnabledDelegate = [] { return false; };
    EXPECT_FALSE(facade.isTrackingEnabled());
}

TEST(PaymentManager, OnlyACompletedSavedItemSavesTheSessionAndDoesSoFirst) {
    PaymentManager facade;
    std::vector<std::string> steps;
    facade.saveSessionCallback = [&] { steps.push_back("save"); };
    // No report callback is set yet, so this adds only "save". The next call adds "save" and
    // "report", and the last two add "report" alone: one has a result of 0, the other is not a
    // saved item.
    facade.process(PaymentType::SavedItem, 1);
    facade.processCallback = [&](PaymentType, int) { steps.push_back("report"); };
    facade.process(PaymentType::SavedItem, 1);
    facade.process(PaymentType::SavedItem, 0);
    facade.process(PaymentType::Incomplete, 1);
    EXPECT_THAT(steps, ElementsAre("save", "save", "report", "report", "report"));
}

TEST(PaymentManager, KeepsTheLatestPriceAndReadingAddsNone) {
    PaymentManager facade;
    facade.onProductPriceUpdated(PaymentType::Pack1, "$0.99");
    facade.onProductPriceUpdated(PaymentType::Pack1, "HK$8");
    EXPECT_EQ(facade.priceOf(PaymentType::Pack1), "HK$8");
    // Asking for an unknown price gives an empty text and must not create an entry, as the size
    // below shows.
    EXPECT_EQ(facade.priceOf(PaymentType::Pack5), "");
    EXPECT_EQ(facade.prices.size(), 1u);
}

TEST(CallbackSlot, AnOwnerThatLeavesClearsOnlyItsOwnCallback) {
    std::string heard;
    // Declared outside the block so that it outlives the slot. Calling it afterwards must do
    // nothing, though its slot is gone.
    std::function<void()> releaseLate;
    {
        CallbackSlot<> slot;
        const auto releaseMenu = slot.hold([&] { heard += "menu "; });
        const auto releaseStore = slot.hold([&] { heard += "store "; });
        // The store has taken the slot over by now, so the menu's release must leave the store's
        // callback in place.
        releaseMenu();
        slot();
        releaseStore();
        slot();
        EXPECT_FALSE(slot);
        releaseLate = slot.hold([] {});
    }
    releaseLate();
    EXPECT_EQ(heard, "store ");
}

TEST(CallbackSlot, ACallbackOutlivesItsOwnReplacement) {
    CallbackSlot<int> slot;
    auto witness = std::make_shared<int>();
    const std::weak_ptr watch = witness;
    int heard = 0;
    // The callable alone owns the witness. It replaces itself while running, so the slot must keep
    // the old callable alive until the call returns, or its captures would vanish beneath it.
    slot = [&, witness = std::move(witness)](int) {
        slot = [&](int value) { heard = value; };
        EXPECT_FALSE(watch.expired());
    };
    slot(1);
    EXPECT_TRUE(watch.expired());
    slot(2);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace sanvoria
