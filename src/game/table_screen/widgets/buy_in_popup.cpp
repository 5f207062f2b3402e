/*
 * Turns a slider step into a buy-in amount and keeps the knob, the labels and the main button in
 * line with it. Every change of step passes through `choose`, which derives `buyInAmount` from the
 * table's limits and decides between buying in and visiting the store. The plus and minus buttons
 * and a new scheme reach it through `moveTo`, which also places the knob, while a drag places the
 * knob itself first. The constructor leaves the amounts blank; `setTableSchemeAndUserBalance`
 * supplies the limits and the balance on which they all depend.
 */
#include "game/table_screen/widgets/buy_in_popup.h"

#include <algorithm>

#include "game/core/translation.h"
#include "game/store/buy_chips_popup.h"
#include "game/table_screen/widgets/short_amount.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct BuyInLayout {
    engine::Point minTitle{-144, 297};
    engine::Point maxTitle{144, 297};
    /// The lower limit stands at the left end of this line, the higher at its right end.
    engine::Point limits{0, 253};
    /// Of the limits and of the balance.
    engine::Size smallAmountBox{530, 42};
    engine::Point amountBackground{0, 178};
    float amountBackgroundWidthScale = 1.06F;
    engine::Point amount{0, 182};
    float amountHeight = 52;
    engine::Point balanceTitle{0, -131};
    engine::Point balance{0, -173};
    /// The slider's bar, on which the knob moves by a fence's width.
    float sliderY = 77;
    float fenceWidth = 5;
    /// Beside the back button, where the frame is empty.
    float countdownX = -180;
} kLayout{};

// The slider has 91 positions, 0 to 90, so that step 45 lies exactly in the middle of the bar.
constexpr int kLastFence = 90;
constexpr int kMiddleFence = kLastFence / 2;

// Measured from the bar's centre: step 0 is at -225, step 45 at 0 and step 90 at 225.
constexpr float positionFromFence(int fence) {
    return kLayout.fenceWidth * static_cast<float>(fence - kMiddleFence);
}

// The cast drops the fraction towards the centre on both sides: 12 gives step 47 and -12 gives
// step 43. An end step is therefore reached only at the very end of the bar, which the clamp in
// `dragKnob` lets the knob touch.
constexpr int fenceFromPosition(float x) {
    return kMiddleFence + static_cast<int>(x / kLayout.fenceWidth);
}

constexpr TextStyle smallAmount(engine::Align align) {
    return {.font = "fonts/buy_in_balance.fnt", .box = kLayout.smallAmountBox, .align = align};
}

}  // namespace

BuyInPopup::BuyInPopup() {
    loadSheets({"rules", "buy_in"});
    titleSprite_ = &addTitle("buy_into_game_title.png");
    addFrame();
    setUpLabels();
    setUpButtons();
    setUpBar();
}

void BuyInPopup::setUpLabels() {
    addPicture(translatedPicture("min_title.png"), {.at = kLayout.minTitle});
    addPicture(translatedPicture("max_title.png"), {.at = kLayout.maxTitle});
    minLabel_ = &addLabel("", smallAmount(engine::Align::Left), {.at = kLayout.limits});
    maxLabel_ = &addLabel("", smallAmount(engine::Align::Right), {.at = kLayout.limits});

    addPicture("amount_background.png", {.at = kLayout.amountBackground})
        .setScale(kLayout.amountBackgroundWidthScale, 1);
    amountLabel_ =
        &addLabel("", {.font = "fonts/buy_in.fnt", .box = {0, kLayout.amountHeight}}, {.at = kLayout.amount});

    addPicture(translatedPicture("your_balance_title.png"), {.at = kLayout.balanceTitle});
    balanceLabel_ = &addLabel("", smallAmount(engine::Align::Centre), {.at = kLayout.balance});
}

void BuyInPopup::setUpButtons() {
    // Stepping past an end is harmless, because `choose` clamps the step.
    addRow({{{"minus_buy_in_button_off.png"}, [this] { moveTo(fence_ - 1); }},
            {{"add_buy_in_button_off.png"}, [this] { moveTo(fence_ + 1); }}},
           kButtonGap, {});
    buyInButton_ = &addButton({.faces = translatedButtonFaces("buy_in"),
                               .onPress = [this] { report(kBuyIn); },
                               .placement = {.at = kMainActionAt}});
    // Shares its place with the buy-in button, so just one of the two may be visible; `choose`
    // switches them together.
    buyChipsButton_ = &addButton({.faces = translatedButtonFaces("buy_chips"),
                                  .onPress = [this] { popBuyChips(); },
                                  .placement = {.at = kMainActionAt, .hidden = true}});
    addBottomButton();
}

void BuyInPopup::setUpBar() {
    addPicture("buy_in_bar.png", {.at = {0, kLayout.sliderY}});
    knobSprite_ = &addPicture("dollar_button_off.png", {.at = {0, kLayout.sliderY}});
    // During a drag the knob follows the finger between steps; on release `moveTo` snaps it to the
    // step already chosen.
    knobSprite_->setTouchHandler({.moved = [this](const engine::Touch& touch) { dragKnob(touch.delta.x); },
                                  .ended = [this](const engine::Touch&) { moveTo(fence_); }});
}

void BuyInPopup::setTableSchemeAndUserBalance(const poker::TableScheme& tableScheme, std::int64_t balance) {
    tableScheme_ = tableScheme;
    balance_ = balance;
    // A balance below the minimum counts as the minimum here, so the slider starts at its low end,
    // and `choose`, which compares with the real balance, offers the store.
    const std::int64_t affordable = std::clamp(balance, tableScheme.minBuyIn, tableScheme.maxBuyIn);
    moveTo(static_cast<int>((affordable - tableScheme.minBuyIn + 1) / chipsPerFence()));
}

std::int64_t BuyInPopup::chipsPerFence() const {
    return (tableScheme_.maxBuyIn - tableScheme_.minBuyIn) / kLastFence;
}

void BuyInPopup::choose(int fence) {
    fence_ = std::clamp(fence, 0, kLastFence);
    // With limits of 1000 and 10000 a step is worth 100, so step 45 gives 5500.
    buyInAmount = tableScheme_.minBuyIn + chipsPerFence() * fence_;
    updateLabels();
    // An amount equal to the balance can still be bought in.
    buyInButton_->setVisible(buyInAmount <= balance_);
    buyChipsButton_->setVisible(buyInAmount > balance_);
}

void BuyInPopup::moveTo(int fence) {
    choose(fence);
    // Uses `fence_` and not the argument, since `choose` may have clamped it.
    knobSprite_->setPosition({positionFromFence(fence_), kLayout.sliderY});
}

void BuyInPopup::dragKnob(float distance) {
    const float x =
        std::clamp(knobSprite_->position().x + distance, positionFromFence(0), positionFromFence(kLastFence));
    // The exact position is kept, not that of the step, so that drags shorter than a step add up
    // instead of being lost.
    knobSprite_->setPosition({x, kLayout.sliderY});
    choose(fenceFromPosition(x));
}

void BuyInPopup::updateLabels() {
    minLabel_->setText(shortAmount(tableScheme_.minBuyIn));
    maxLabel_->setText(shortAmount(tableScheme_.maxBuyIn));
    amountLabel_->setText(shortAmount(buyInAmount));
    balanceLabel_->setText(shortAmount(balance_));
}

ProgressSprite& BuyInPopup::showCountdown(int target, float elapsed) {
    // Created by the first call; later calls only update the same sprite.
    if (!progressSprite) progressSprite = &add<ProgressSprite>({.at = {kLayout.countdownX, kBottomAt.y}});
    progressSprite->setTarget(target);
    progressSprite->setProgress(elapsed);
    return *progressSprite;
}

void BuyInPopup::popBuyChips() {
    titleSprite_->setVisible(false);
    pop<BuyChipsPopup>(Tag::BuyChips, [this](BuyChipsPopup& store, int) {
        // A purchase starts the slider afresh from the new balance, which may bring the buy-in
        // button back. Without one, the chosen step stays.
        if (store.purchased)
            setTableSchemeAndUserBalance(tableScheme_, Session::getInstance().player.balance);
        titleSprite_->setVisible(true);
        // Comes last, after `purchased` has been read from the store.
        closeLayer(store);
    });
}

}  // namespace sanvoria
