/*
 * Draws one seat's bet as a row of up to five chips, with the amount in a bubble above them. The
 * constructor makes all the pictures once, and setBet afterwards changes only frames, text and
 * visibility, so it can be called on every refresh. The tick and the thinking dots start hidden
 * and are left to the table screen, which switches them in updateBets.
 */
#include "game/table_screen/widgets/bet_sprite.h"

#include <algorithm>
#include <array>

#include "game/table_screen/widgets/chip_faces.h"
#include "game/table_screen/widgets/short_amount.h"
#include "game/table_screen/widgets/thinking_sprite.h"
#include "rules/poker.h"

namespace sanvoria {
namespace {

constexpr std::string_view kNoChip = "chipTransparent.png";

/// From the bet's centre.
constexpr struct BetLayout {
    /// The stack's places from left to right, at the height where the stack and the thinking dots stand.
    std::array<float, 5> chips{-30, -15, 0, 15, 30};
    float chipsY = -47;
    engine::Point bubble{0, 42};
    float bubbleWidthScale = 1.2F;
    engine::Point amount{-2, 50};
    engine::Point tick{93, 47};
} kLayout{};

}  // namespace

BetSprite::BetSprite() {
    // Added from left to right, so that an index in chipSprites_ is a place in the row, which
    // setBet counts on.
    for (const float x : kLayout.chips)
        chipSprites_.push_back(&addPicture(kNoChip, {.at = {x, kLayout.chipsY}}));
    bubbleSprite_ = &addPicture("gold_dialog.png", {.at = kLayout.bubble, .hidden = true});
    bubbleSprite_->setScale(kLayout.bubbleWidthScale, 1);
    amountLabel_ = &addLabel("", {.font = "fonts/dialog.fnt"}, {.at = kLayout.amount, .hidden = true});
    tickSprite = &addPicture("tick.png", {.at = kLayout.tick, .hidden = true});
    thinkingSprite = &add<ThinkingSprite>({.at = {0, kLayout.chipsY}, .hidden = true});
}

void BetSprite::setBet(std::int64_t amount) {
    const std::vector<std::int64_t> chips = poker::Poker::getChipsFromAmount(amount);

    // The stack is centred, with its largest chip on top.
    const std::size_t count = std::min(chips.size(), chipSprites_.size());
    // The place of the first chip; the others follow to its left. Three chips give 2 + 1 = 3 and
    // fill places 3, 2 and 1. Two also start at 3 and fill 3 and 2, half a step right of the
    // centre. Five start at 4 and end at 0, so the index never falls below zero.
    const std::size_t top = chipSprites_.size() / 2 + count / 2;
    // All places are emptied first, or a smaller bet would keep chips of the one before.
    for (engine::Sprite* sprite : chipSprites_) sprite->setFrame(kNoChip);
    for (std::size_t chip = 0; chip < count; ++chip) {
        chipSprites_[top - chip]->setFrame(chipNameFromAmount(chips[chip]));
    }

    amountLabel_->setText(shortAmount(amount));
    // Visibility follows the chips and not the amount, so the label and its bubble never stand
    // over an empty row.
    amountLabel_->setVisible(!chips.empty());
    bubbleSprite_->setVisible(!chips.empty());
}

std::string BetSprite::chipNameFromAmount(std::int64_t amount) {
    const std::string_view face = stackChipFace(amount);
    // An amount without a chip face leaves its place empty.
    return face.empty() ? std::string(kNoChip) : base::format("chip%sOff.png", face);
}

}  // namespace sanvoria
