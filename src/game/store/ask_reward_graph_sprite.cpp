#include "game/store/ask_reward_graph_sprite.h"

#include <algorithm>
#include <array>

#include "engine/scene/director.h"

namespace sanvoria {
namespace {

/// In the order of `Amount`.
constexpr std::array kChipsPictures{"3k_chips.png", "100k_chips.png", "random_chips.png"};

}  // namespace

AskRewardGraphSprite::AskRewardGraphSprite(Mode mode, const std::string& text) {
    loadSheets({"rewarded_video_4444"});
    addFrame();
    chips_ = &addPicture(kChipsPictures.front(), {.at = {0, 20}});
    if (mode == Mode::YES_NO) {
        // On the frame's corner, unless a narrow screen cuts that off.
        const float x = std::min(281.0F, engine::Director::getInstance().visibleSize().width / 2 - 26);
        dismissButton_ = &addButtonAt("no", kNo, {x, 391}, {52, 52});
        addButtonAt("big_rewarded_video", kYes, {0, -240});
    } else {
        dismissButton_ = &addButtonAt("back", kNoTag, kBottomAt, {82, 82});
    }
    checkbox_ = &add<Checkbox>({.at = {0, -399}, .hidden = true}, selected);
    addLabel(text, {.size = 40, .box = {539, 776}}, {.at = {0, 230}});
}

void AskRewardGraphSprite::setAmount(Amount amount) {
    const auto index = static_cast<std::size_t>(amount);
    if (index < kChipsPictures.size()) chips_->setFrame(kChipsPictures[index]);
}

void AskRewardGraphSprite::setCheckboxVisible(bool visible) {
    checkbox_->setVisible(visible);
    checkbox_->update();
}

engine::MenuItem& AskRewardGraphSprite::addButtonAt(std::string_view stem, int tag, engine::Point at,
                                                    engine::Size size) {
    Button button = reportingButton(stem, tag);
    button.placement.at = at;
    button.placement.size = size;
    return addButton(std::move(button));
}

}  // namespace sanvoria
