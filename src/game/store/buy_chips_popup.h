#pragma once

#include <optional>

#include "game/store/buy_chips_sprite.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// The chips store: packs to buy, free chips for a video, and a hidden way to redeem a coupon. It reports
/// `kBack` whenever it is done: when the user leaves, when chips were added, and when a coupon was answered.
class BuyChipsPopup : public Popup {
public:
    static constexpr int kBack = 0;

    BuyChipsPopup();

    /// Whether chips were added, for the owner to read when the store reports.
    bool purchased = false;

private:
    enum class Tag { RewardMessage = 0, NoReward = 1, NoBuyChipsReward = 2, RewardPrompt = 3 };

    void onEnter() override;

    void addTierList();
    void onBuyChipsButton(BuyChipsSprite::Tier tier);
    void onPaymentDone(const engine::Event& outcome);

    void offerFreeChips();
    void popAskRewardGraph();
    void onRewardReceived();
    void grantReward();

    void addCouponButton();
    void redeemCoupon(const std::string& code);
    void onCouponRedeemed(bool accepted);

    engine::MenuItem* backButton_;
    /// The item whose purchase the spinner waits for; other credits are not the store's to answer.
    std::optional<PaymentType> buying_;
};

}  // namespace sanvoria
