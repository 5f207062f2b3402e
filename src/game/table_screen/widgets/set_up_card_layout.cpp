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

/// From the layer's centre, on a screen that shows the design area's whole height; the heights follow a lower
/// one.
constexpr struct ArrangingLayout {
    /// The front row, whose cards go rightwards and whose rows go downwards by the pitch.
    float frontRowY = 463;
    /// A squat screen shows the layer smaller, and raises the rows' top by this factor.
    float squatRise = 1.1F;
    float firstCardX = -261;
    engine::Size cardSize{94, 130};
    engine::Size cardPitch{107, 137};
    /// The frame around the chosen card.
    engine::Size selection{101, 141};
    /// The hand type of each row.
    float iconX = 267;
    engine::Point countdown{114, 478};
    /// The legend's first line, and from one line to the next.
    float legendTop = 60;
    float legendPitch = 96;
    /// The buttons' row above the lower edge of what the screen shows: on a squat screen, and on the others,
    /// which keep their foot free for the banner.
    float squatMenuAboveBottom = 57;
    float menuAboveBottom = 157;
    /// The cursor that points to the declaration, above the buttons' row.
    float cursorAboveMenu = 90;
    /// Of the whole layer on a squat or a tall screen.
    float smallScreenScale = 0.9F;
} kLayout{};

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
    if (Utils::smallerThan3To2()) return kLayout.frontRowY * kLayout.squatRise * heightRatio();
    return usualY * std::min(heightRatio(), 1.0F);
}

}  // namespace

float SetUpCardSprite::fittingScale() {
    const float usual =
        Utils::smallerThan3To2() || Utils::heightToWidthGreaterThan2() ? kLayout.smallScreenScale : 1;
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
    selectionSprite_ = &addPicture("card_selected.png", {.size = kLayout.selection, .hidden = true});

    float y = std::trunc(topRowY(kLayout.frontRowY));
    for (const CardRow& row : kCardRows) {
        float x = kLayout.firstCardX;
        for (std::size_t index = row.first; index < row.end(); ++index, x += kLayout.cardPitch.width) {
            auto& card = addPicture(filenameFromCard(0),
                                    {.at = {x, y}, .size = kLayout.cardSize, .z = 1, .hidden = true});
            card.setTouchHandler({.began = [this, index](const engine::Touch&) {
                onCardTouched(index);
                return true;
            }});
            cardSprites_.push_back(&card);
        }
        iconSprites_.push_back(&add<engine::Sprite>({.at = {kLayout.iconX, y}}));
        y -= kLayout.cardPitch.height;
    }
}

void SetUpCardSprite::setUpLegend() {
    const float ratio = heightRatio();
    const float top = Utils::is4To3() ? 0 : std::trunc(kLayout.legendTop * ratio);
    const float pitch = std::trunc(kLayout.legendPitch * std::min(ratio, 1.0F));
    for (std::size_t index = 0; index < kLegend.size(); ++index) {
        const float x = (index < kLegendColumnLength ? -kWindow.width : kWindow.width) / 4;
        const float y = top - pitch * static_cast<float>(index % kLegendColumnLength);
        const auto& [hand, textKey] = kLegend[index];
        add<HandDescriptionSprite>({.at = {x, y}, .scale = ratio})
            .setIconAndDescription(filenameFromResult(hand), translated(textKey));
    }
}

void SetUpCardSprite::setUpMenu() {
    const float y = visibleArea().bottom() - kWindowCentre.y +
                    (Utils::is4To3() ? kLayout.squatMenuAboveBottom : kLayout.menuAboveBottom);
    buttonMenu_ = &addRow({{buttonFaces("users"), [this] { setUpUsers(); }},
                           {buttonFaces("declare"), [this] { setUpDeclareNatural(); }},
                           {buttonFaces("next"), [this] { handBack(poker::NaturalType::NO_NATURAL); }}},
                          kButtonGap, {.at = {0, y}, .z = 1});
    cursorSprite_ = &addPicture(
        "cursor.png", {.at = {0, y + kLayout.cursorAboveMenu}, .size = kCursorSize, .hidden = true});
    cursorSprite_->run(bob());
}

void SetUpCardSprite::setUpProgressSprite(int seconds) {
    progressSprite = &add<ProgressSprite>({.at = {kLayout.countdown.x, topRowY(kLayout.countdown.y)}});
    progressSprite->setTarget(seconds);
}

}  // namespace sanvoria
