/*
 * Builds a ranked-list row once, in its constructor, and keeps pointers to the parts that the
 * setters later refill. Parts are placed from the row's centre, so offsets measured from the left
 * edge are first shifted by half the row's width. The amount passes through the session's language
 * before it reaches its label.
 */
#include "game/widgets/result_player_sprite.h"

#include "engine/nodes/color_layer.h"
#include "game/core/session.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

/// From the row's left edge for what stands in a line, from its centre for the heights.
constexpr struct ResultRowLayout {
    float rank = 37;
    engine::Size rankBox{75, 90};
    float avatar = 120;
    int avatarSide = 90;
    /// The texts' column.
    float texts = 360;
    float textWidth = 370;
    float name = 31;
    float balance = -8;
    float occupation = -44;
} kLayout{};

// Half of 550 gives -275, so the rank stands at -275 + 37 = -238, the avatar at -155 and the texts
// at 85.
constexpr float kLeft = -ResultPlayerSprite::kSize.width / 2;
constexpr float kTextX = kLeft + kLayout.texts;

TextStyle textLine(std::string_view font, float size, float height) {
    return {font, size, {kLayout.textWidth, height}, engine::Align::Left, engine::VerticalAlign::Top};
}

}  // namespace

ResultPlayerSprite::ResultPlayerSprite() {
    // Stays hidden until `setSelected(true)`.
    highlightLayer_ = &add<engine::ColorLayer>({.hidden = true}, kRowHighlight, kSize);
    rankLabel_ =
        &addLabel("", {.font = "fonts/rank.fnt", .box = kLayout.rankBox}, {.at = {kLeft + kLayout.rank, 0}});
    avatar_ = &add<AvatarView>({.at = {kLeft + kLayout.avatar, 0}}, kLayout.avatarSide);
    addDivider();
    nameLabel_ = &addLabel("", textLine(kBoldFont, 32, 32), {.at = {kTextX, kLayout.name}});
    // The size is 0 because a bitmap font brings its own.
    balanceLabel_ = &add<AmountLabel>({.at = {kTextX, kLayout.balance}},
                                      textLine("fonts/leaderboard_balance.fnt", 0, 45));
    occupationLabel_ = &addLabel("", textLine(kBoldFont, 24, 45), {.at = {kTextX, kLayout.occupation}});
}

// The language is read at each call, so a filled row needs another call after the language
// changes.
void ResultPlayerSprite::setBalance(std::int64_t amount, bool animated, bool withSign) {
    balanceLabel_->setText(
        Utils::convertToLongDollar(amount, withSign, Session::getInstance().settings.language), animated);
}

}  // namespace sanvoria
