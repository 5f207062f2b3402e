/*
 * Draws one row of the store, which can be filled again for another tier. A table gives each tier
 * its item and picture, and `setTier` applies them with the price. A check on every frame then
 * keeps only the free chips' row current, swapping its button and rewriting its countdown. A press
 * hands the row's present tier to the callback.
 */
#include "game/store/buy_chips_sprite.h"

#include <array>

#include "game/core/translation.h"

namespace sanvoria {
namespace {

struct TierLook {
    PaymentType item;
    const char* picture;
    // Set for pictures that contain words, which are looked up through `translatedPicture`; the
    // others are used by their plain name.
    bool hasWords = false;
};

// Indexed by the value of `Tier`, so the order is a rule: welcome pack 0, free chips 1, then the
// packs, which makes tier 4 Pack3. The store also counts on the welcome pack being first, since it
// drops it by skipping one entry.
constexpr std::array<TierLook, BuyChipsSprite::kTierCount> kTiers{{
    {PaymentType::WelcomePack, "tier_1_welcome.png"},
    {PaymentType::FreeChips, "tier_0_chips.png"},
    {PaymentType::Pack1, "tier_1_chips.png"},
    {PaymentType::Pack2, "tier_2_chips.png"},
    {PaymentType::Pack3, "tier_3_chips.png"},
    {PaymentType::Pack4, "tier_5_chips.png"},
    {PaymentType::Pack5, "tier_10_chips.png"},
    {PaymentType::Pack6, "tier_20_chips.png", true},
    {PaymentType::Pack7, "tier_30_chips.png", true},
    {PaymentType::Pack8, "tier_50_chips.png", true},
    {PaymentType::Pack9, "tier_100_chips.png", true},
}};

/// From the row's centre.
constexpr engine::Point kPictureAt{-96, 2};
constexpr engine::Point kButtonAt{176, 0};
constexpr std::string_view kEmptyButton = "buy_tier_empty";

const TierLook& lookOf(BuyChipsSprite::Tier tier) {
    return kTiers.at(static_cast<std::size_t>(tier));
}

std::string_view buttonFor(FreeChipsState state) {
    // The blank face leaves room for the countdown, which the caption writes over it.
    if (state == FreeChipsState::CountingDown) return kEmptyButton;
    return state == FreeChipsState::Ready ? "buy_dot_tier_0" : "buy_tier_0";
}

}  // namespace

PaymentType BuyChipsSprite::itemOf(Tier tier) {
    return lookOf(tier).item;
}

BuyChipsSprite::BuyChipsSprite() {
    picture_ = &add<engine::Sprite>({.at = kPictureAt});
    addDivider();
    button_ = &addButton({.faces = buttonFaces(kEmptyButton),
                          .onPress =
                              [this] {
                                  // Reads `tier` at the time of the press, so a row that was
                                  // filled again reports what it shows now.
                                  if (callback_) callback_(tier);
                              },
                          .placement = {.at = kButtonAt}});
    caption_ = &addLabel("", {.font = "fonts/in_app.fnt"}, {.at = kButtonAt});
    everyFrame([this](float) { update(); }, kBeforeOtherUpdates);
}

void BuyChipsSprite::setTier(Tier shown, std::string_view price) {
    tier = shown;
    const TierLook& look = lookOf(tier);
    picture_->setFrame(look.hasWords ? translatedPicture(look.picture) : look.picture);
    button_->setFaces(buttonFaces(kEmptyButton));
    caption_->setText(price);
    // The button has just been given the blank face, so the remembered state no longer matches it.
    // An empty state differs from every real one and makes `update` set the face again.
    state_.reset();
    update();
}

void BuyChipsSprite::update() {
    if (tier != Tier::FreeChips) return;
    const FreeChipsState state = freeChipsState();
    // The faces change only with the state, while the caption below is set on every frame because
    // the countdown runs on.
    if (state != state_) button_->setFaces(buttonFaces(buttonFor(state)));
    state_ = state;
    caption_->setText(state == FreeChipsState::CountingDown ? freeChipsCountdown() : "");
}

}  // namespace sanvoria
