/*
 * Runs the chips store, where chips come in three ways. A purchase goes to `BuyManager` and comes
 * back as `ON_PAYMENT_DONE`. Free chips go from the prompt to the platform's video, then through
 * the reward callback to a message whose dismissal pays. A coupon goes to `ScoreManager` and comes
 * back as its event. Rewards and coupons are credited here by `grantChips`, purchases by
 * `BuyManager`. `purchased` must be set before the store reports, because the owner reads it then.
 */
#include "game/store/buy_chips_popup.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/director.h"
#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/core/web_request.h"
#include "game/platform/payment_manager.h"
#include "game/store/ask_reward_graph_sprite.h"
#include "game/store/buy_manager.h"
#include "game/web/score_manager.h"

namespace sanvoria {
namespace {

/// The welcome pack leaves the list once it is bought.
std::size_t firstTier() {
    // This offset turns a row's index into a tier. Once the pack is bought, row 0 is tier 1, the
    // free chips, and the list has 10 rows, not 11.
    return Session::getInstance().settings.has_welcome_pack_bought ? 1 : 0;
}

/// The balance shows the chips at once; the service hears of them after.
void grantChips(std::int64_t amount) {
    auto& session = Session::getInstance();
    session.player.balance = Utils::sumTwo64WithMinMax(session.player.balance, amount);
    session.save();
    // There is no platform transaction to finish, hence `false`. The type `None` keeps
    // `onPaymentDone` from taking this credit for the purchase it waits for.
    BuyManager::getInstance().performAddChips(PaymentType::None, amount, false);
}

// Runs when a rewarded video has finished; a user who turned the music off does not get it back.
void resumeMusic() {
    if (Session::getInstance().settings.background_music_on)
        AudioManager::getInstance().playBackgroundMusic(AudioManager::kMusic);
}

}  // namespace

BuyChipsPopup::BuyChipsPopup() {
    loadSheets({"buy_chips", "spin"});
    addTitle("buy_chips_title.png");
    addFrame();
    addCouponButton();
    backButton_ = &addBottomButton("back", kBack);
    addTierList();
}

void BuyChipsPopup::onEnter() {
    auto& platform = PaymentManager::getInstance();
    hold(engine::Subscription(
        platform.onTextReceivedCallback.hold([this](const std::string& code) { redeemCoupon(code); })));
    hold(engine::Subscription(platform.onRewardReceivedCallback.hold([this] { onRewardReceived(); })));
    hold(engine::Subscription(platform.onRewardedVideoFinishedCallback.hold(resumeMusic)));
    listen(BuyManager::ON_PAYMENT_DONE, [this](const engine::Event& outcome) { onPaymentDone(outcome); });
    listen(ScoreManager::ON_COUPON_REDEEMED,
           [this](const engine::Event& event) { onCouponRedeemed(event.result() == kSucceeded); });
}

// Purchases.

void BuyChipsPopup::addTierList() {
    const auto fill = [this](BuyChipsSprite& row, std::size_t index) {
        // Tiers from 2 up have no enumerator, so the cast is what names the packs.
        const auto tier = static_cast<BuyChipsSprite::Tier>(firstTier() + index);
        row.setTier(tier, PaymentManager::getInstance().priceOf(BuyChipsSprite::itemOf(tier)));
        row.setCallbackFunc([this](BuyChipsSprite::Tier pressed) { onBuyChipsButton(pressed); });
    };
    addList<BuyChipsSprite>({.bottom = kFullListBottom,
                             .height = kFullListHeight,
                             .rowHeight = BuyChipsSprite::kSize.height,
                             .count = [] { return BuyChipsSprite::kTierCount - firstTier(); },
                             .fill = fill});
}

void BuyChipsPopup::onBuyChipsButton(BuyChipsSprite::Tier tier) {
    if (tier == BuyChipsSprite::Tier::FreeChips) return offerFreeChips();
    // Set before the call, so that an answer arriving while `buy` still runs is recognised.
    buying_ = BuyChipsSprite::itemOf(tier);
    showSpinner();
    BuyManager::getInstance().buy(*buying_);
}

void BuyChipsPopup::onPaymentDone(const engine::Event& outcome) {
    const PaymentType type = paymentTypeFromType(outcome.word(1));
    // The event is posted for every credit, not just the store's. While Pack2 is awaited, the end
    // of a Pack1 credit is ignored and the spinner stays. `Incomplete` does not say which item
    // failed, so it answers whatever purchase is pending.
    if (!buying_ || (type != *buying_ && type != PaymentType::Incomplete) || isClosing()) return;
    buying_.reset();
    hideSpinner();
    purchased = outcome.result() == kSucceeded;
    // Leaves the store as if the user had pressed back. After a failure the store stays open for
    // another try.
    if (purchased) backButton_->activate();
}

// Free chips.

void BuyChipsPopup::offerFreeChips() {
    switch (freeChipsState()) {
        case FreeChipsState::Ready: popAskRewardGraph(); break;
        case FreeChipsState::NoVideo: popNotice(Tag::NoReward, translated("No reward")); break;
        case FreeChipsState::CountingDown:
            popNotice(Tag::NoBuyChipsReward, translated("No buy chips reward", freeChipsCountdown()));
            break;
    }
}

void BuyChipsPopup::popAskRewardGraph() {
    // Stored before the video is offered, because `onRewardReceived` and `grantReward` read the
    // amount from the session later.
    Session::getInstance().pendingReward = kFreeChips;
    auto* prompt = pop<AskRewardGraphSprite>(
        Tag::RewardPrompt,
        [this](AskRewardGraphSprite& answered, int button) {
            closeLayer(answered);
            if (button == AskRewardGraphSprite::kYes)
                PaymentManager::getInstance().showBanner(answered.bannerType);
        },
        AskRewardGraphSprite::Mode::YES_NO, translated("Reward info", Utils::convertToDollar(kFreeChips)));
    if (!prompt) return;
    prompt->setAmount(AskRewardGraphSprite::Amount::CHIPS_100K);
    // The answer's handler reads this only when a button is pressed, so setting it after `pop` is
    // in time. Left at its default, a yes would show the menu's video.
    prompt->bannerType = BannerType::StoreVideo;
}

void BuyChipsPopup::onRewardReceived() {
    const auto& session = Session::getInstance();
    const auto amount = Utils::convertToLongDollar(session.pendingReward, false, session.settings.language);
    // Nothing is credited yet: the balance changes when this message is answered.
    popNotice(Tag::RewardMessage, translated("Reward message", amount), [this](PopupSprite& message, int) {
        // The message stays, to go with the store, but it pays only once.
        message.setChildrenTakeInput(false);
        grantReward();
    });
}

void BuyChipsPopup::grantReward() {
    auto& session = Session::getInstance();
    // Set before `grantChips`, whose save then stores the new time together with the new balance.
    session.settings.buy_chips_rewarded_video_time = base::now();
    grantChips(session.pendingReward);
    PaymentManager::getInstance().earnVirtualCurrency(session.pendingReward);
    purchased = true;
    report(kBack);
}

// Coupons.

void BuyChipsPopup::addCouponButton() {
    const engine::Rect visible = engine::Director::getInstance().visibleArea();
    // Places count from the popup's centre: a visible area of 640 by 960 puts the corner at (-320,
    // 480).
    const engine::Point topLeft{-visible.size.width / 2, visible.size.height / 2};
    // Opacity 0 hides the button without hiding the item itself, so it still takes presses. The
    // text typed comes back through the callback that `onEnter` registers.
    addButton({.faces = buttonFaces("back"),
               .onPress = [] { PaymentManager::getInstance().requestText("Code"); },
               .placement = {.at = topLeft}})
        .setOpacity(0);
}

void BuyChipsPopup::redeemCoupon(const std::string& code) {
    // A cancelled dialog gives no text; neither it nor spaces alone are a code.
    if (std::ranges::all_of(code, [](unsigned char letter) { return std::isspace(letter) != 0; })) return;
    showSpinner();
    ScoreManager::getInstance().redeemCoupon(code);
}

void BuyChipsPopup::onCouponRedeemed(bool accepted) {
    hideSpinner();
    if (accepted) {
        const std::int64_t amount = ScoreManager::getInstance().couponAmount;
        if (amount > 0) grantChips(amount);
        purchased = true;
    }
    // A refused coupon leaves the store too, with `purchased` as it was.
    backButton_->activate();
}

}  // namespace sanvoria
