#include "game/widgets/result_player_sprite.h"

#include "engine/nodes/color_layer.h"
#include "game/core/session.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

constexpr float kLeft = -ResultPlayerSprite::kSize.width / 2;
constexpr float kTextX = kLeft + 360;

TextStyle textLine(std::string_view font, float size, float height) {
    return {font, size, {370, height}, engine::Align::Left, engine::VerticalAlign::Top};
}

}  // namespace

ResultPlayerSprite::ResultPlayerSprite() {
    highlightLayer_ = &add<engine::ColorLayer>({.hidden = true}, kRowHighlight, kSize);
    rankLabel_ = &addLabel("", {.font = "fonts/rank.fnt", .box = {75, 90}}, {.at = {kLeft + 37, 0}});
    avatar_ = &add<AvatarView>({.at = {kLeft + 120, 0}}, 90);
    addDivider();
    nameLabel_ = &addLabel("", textLine(kBoldFont, 32, 32), {.at = {kTextX, 31}});
    balanceLabel_ = &add<AmountLabel>({.at = {kTextX, -8}}, textLine("fonts/leaderboard_balance.fnt", 0, 45));
    occupationLabel_ = &addLabel("", textLine(kBoldFont, 24, 45), {.at = {kTextX, -44}});
}

void ResultPlayerSprite::setBalance(std::int64_t amount, bool animated, bool withSign) {
    balanceLabel_->setText(
        Utils::convertToLongDollar(amount, withSign, Session::getInstance().settings.language), animated);
}

}  // namespace sanvoria
