/*
 * Lays out an offer of chips and passes the pressed button's tag to the owner, who closes the box
 * and plays the video. The mode decides the buttons: a yes/no box has a corner button and the big
 * video button, while any other mode has only a back button and so cannot be accepted.
 */
#include "game/store/ask_reward_graph_sprite.h"

#include <algorithm>
#include <array>

#include "engine/scene/director.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct AskRewardLayout {
    engine::Point chips{0, 20};
    /// On the frame's corner.
    engine::Point dismiss{281, 391};
    engine::Size dismissSize{52, 52};
    /// What a narrow screen keeps beside the corner's button.
    float dismissMargin = 26;
    engine::Point watch{0, -240};
    engine::Point checkbox{0, -399};
    engine::Point text{0, 230};
} kLayout{};

/// In the order of `Amount`.
constexpr std::array kChipsPictures{"3k_chips.png", "100k_chips.png", "random_chips.png"};

}  // namespace

AskRewardGraphSprite::AskRewardGraphSprite(Mode mode, const std::string& text) {
    loadSheets({"rewarded_video_4444"});
    addFrame();
    chips_ = &addPicture(kChipsPictures.front(), {.at = kLayout.chips});
    if (mode == Mode::YES_NO) {
        // On the frame's corner, unless a narrow screen cuts that off.
        const float x = std::min(kLayout.dismiss.x, engine::Director::getInstance().visibleSize().width / 2 -
                                                        kLayout.dismissMargin);
        // A visible width of 640 keeps x at 281, since 320 - 26 = 294 lies farther out; a width of
        // 600 pulls it in to 274.
        dismissButton_ = &addButtonAt("no", kNo, {x, kLayout.dismiss.y}, kLayout.dismissSize);
        addButtonAt("big_rewarded_video", kYes, kLayout.watch);
    } else {
        // The tag is `kNoTag` and not `kNo`, so an owner should test for `kYes`, as the store and
        // the ad break do.
        dismissButton_ = &addButtonAt("back", kNoTag, kBottomAt, kSmallButtonSize);
    }
    checkbox_ = &add<Checkbox>({.at = kLayout.checkbox, .hidden = true}, selected);
    addLabel(text, {.size = 40, .box = kMessageBox}, {.at = kLayout.text});
}

void AskRewardGraphSprite::setAmount(Amount amount) {
    const auto index = static_cast<std::size_t>(amount);
    // The enumerator's value is the index: `CHIPS_100K` is 1 and picks "100k_chips.png". A
    // negative value turns into a huge index and fails the test too.
    if (index < kChipsPictures.size()) chips_->setFrame(kChipsPictures[index]);
}

void AskRewardGraphSprite::setCheckboxVisible(bool visible) {
    checkbox_->setVisible(visible);
    // The owner may have set `selected` since the box was built, so the checkbox is updated along
    // with its visibility.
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
