#include "game/table_screen/widgets/bet_sprite.h"

#include <algorithm>

#include "game/table_screen/widgets/chip_faces.h"
#include "game/table_screen/widgets/short_amount.h"
#include "game/table_screen/widgets/thinking_sprite.h"
#include "rules/poker.h"

namespace sanvoria {
namespace {

constexpr std::string_view kNoChip = "chipTransparent.png";
constexpr float kChipsY = -47;

}  // namespace

BetSprite::BetSprite() {
    for (const float x : {-30, -15, 0, 15, 30})
        chipSprites_.push_back(&addPicture(kNoChip, {.at = {x, kChipsY}}));
    bubbleSprite_ = &addPicture("gold_dialog.png", {.at = {0, 42}, .hidden = true});
    bubbleSprite_->setScale(1.2F, 1);
    amountLabel_ = &addLabel("", {.font = "fonts/dialog.fnt"}, {.at = {-2, 50}, .hidden = true});
    tickSprite = &addPicture("tick.png", {.at = {93, 47}, .hidden = true});
    thinkingSprite = &add<ThinkingSprite>({.at = {0, kChipsY}, .hidden = true});
}

void BetSprite::setBet(std::int64_t amount) {
    const std::vector<std::int64_t> chips = poker::Poker::getChipsFromAmount(amount);

    // The stack is centred, with its largest chip on top.
    const std::size_t count = std::min(chips.size(), chipSprites_.size());
    const std::size_t top = chipSprites_.size() / 2 + count / 2;
    for (engine::Sprite* sprite : chipSprites_) sprite->setFrame(kNoChip);
    for (std::size_t chip = 0; chip < count; ++chip) {
        chipSprites_[top - chip]->setFrame(chipNameFromAmount(chips[chip]));
    }

    amountLabel_->setText(shortAmount(amount));
    amountLabel_->setVisible(!chips.empty());
    bubbleSprite_->setVisible(!chips.empty());
}

std::string BetSprite::chipNameFromAmount(std::int64_t amount) {
    const std::string_view face = stackChipFace(amount);
    return face.empty() ? std::string(kNoChip) : base::format("chip%sOff.png", face);
}

}  // namespace sanvoria
