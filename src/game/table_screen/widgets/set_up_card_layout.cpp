#include <algorithm>
#include <cmath>

#include "engine/nodes/color_layer.h"
#include "engine/scene/director.h"
#include "game/core/translation.h"
#include "game/table_screen/widgets/card_names.h"
#include "game/table_screen/widgets/card_rows.h"
#include "game/table_screen/widgets/hand_description_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "game/widgets/motions.h"

namespace sanvoria {
namespace {

constexpr float kFirstCardX = -261;
constexpr float kIconX = 267;
constexpr engine::Size kCardSize{94, 130};
constexpr engine::Size kCardPitch{107, 137};

struct LegendEntry {
    poker::PokerHand hand;
    std::string_view textKey;
};

using enum poker::PokerHand;
constexpr std::array<LegendEntry, poker::kPokerHandCount> kLegend{{
    {STRAIGHT_FLUSH, "Straight Flush"},
    {FOUR_OF_A_KIND, "Four of a Kind"},
    {FULL_HOUSE, "Full House"},
    {FLUSH, "Flush"},
    {STRAIGHT, "Straight"},
    {THREE_OF_A_KIND, "Three of a Kind"},
    {TWO_PAIRS, "Two Pairs"},
    {ONE_PAIR, "One Pair"},
    {ZITCH, "Zitch"},
}};
constexpr std::size_t kLegendColumnLength = 5;

engine::Rect visibleArea() {
    return engine::Director::getInstance().visibleArea();
}

/// How much of the design area's height this screen shows.
float heightRatio() {
    return visibleArea().size.height / kWindow.height;
}

/// Where something near the top stands on this screen, given its place on a screen of full height. A squat
/// screen shows the whole layer smaller, which leaves room to move the front row up again.
float topRowY(float usualY) {
    if (Utils::smallerThan3To2()) return 463 * 1.1F * heightRatio();
    return usualY * std::min(heightRatio(), 1.0F);
}

}  // namespace

float SetUpCardSprite::fittingScale() {
    const float usual = Utils::smallerThan3To2() || Utils::heightToWidthGreaterThan2() ? 0.9F : 1;
    return std::min(usual, visibleArea().size.width / kWindow.width);
}

void SetUpCardSprite::setUpDimLayer() {
    // Twice the window, so that it covers every screen although the layer may be shown scaled down.
    const engine::Size size{2 * kWindow.width, 2 * kWindow.height};
    auto& dimLayer = add<engine::ColorLayer>({}, engine::kBlack.withAlpha(178), size);
    dimLayer.setTouchHandler({.swallows = false, .began = [this](const engine::Touch&) {
                                  if (selectedIndex_) clearSelection();
                                  return false;
                              }});
}

void SetUpCardSprite::setUpCards() {
    selectionSprite_ = &addPicture("card_selected.png", {.size = {101, 141}, .hidden = true});

    float y = std::trunc(topRowY(463));
    for (const CardRow& row : kCardRows) {
        float x = kFirstCardX;
        for (std::size_t index = row.first; index < row.end(); ++index, x += kCardPitch.width) {
            auto& card =
                addPicture(filenameFromCard(0), {.at = {x, y}, .size = kCardSize, .z = 1, .hidden = true});
            card.setTouchHandler({.began = [this, index](const engine::Touch&) {
                onCardTouched(index);
                return true;
            }});
            cardSprites_.push_back(&card);
        }
        iconSprites_.push_back(&add<engine::Sprite>({.at = {kIconX, y}}));
        y -= kCardPitch.height;
    }
}

void SetUpCardSprite::setUpLegend() {
    const float ratio = heightRatio();
    const float top = Utils::is4To3() ? 0 : std::trunc(60 * ratio);
    const float pitch = std::trunc(96 * std::min(ratio, 1.0F));
    for (std::size_t index = 0; index < kLegend.size(); ++index) {
        const float x = (index < kLegendColumnLength ? -kWindow.width : kWindow.width) / 4;
        const float y = top - pitch * static_cast<float>(index % kLegendColumnLength);
        const auto& [hand, textKey] = kLegend[index];
        add<HandDescriptionSprite>({.at = {x, y}, .scale = ratio})
            .setIconAndDescription(filenameFromResult(hand), translated(textKey));
    }
}

void SetUpCardSprite::setUpMenu() {
    // All but the squat screens keep their foot free for the banner.
    const float y = visibleArea().bottom() - kWindowCentre.y + (Utils::is4To3() ? 57 : 157);
    buttonMenu_ = &addRow({{buttonFaces("users"), [this] { setUpUsers(); }},
                           {buttonFaces("declare"), [this] { setUpDeclareNatural(); }},
                           {buttonFaces("next"), [this] { handBack(poker::NaturalType::NO_NATURAL); }}},
                          10, {.at = {0, y}, .z = 1});
    cursorSprite_ = &addPicture("cursor.png", {.at = {0, y + 90}, .size = {76, 80}, .hidden = true});
    cursorSprite_->run(bob());
}

void SetUpCardSprite::setUpProgressSprite(int seconds) {
    progressSprite = &add<ProgressSprite>({.at = {114, topRowY(478)}});
    progressSprite->setTarget(seconds);
}

}  // namespace sanvoria
