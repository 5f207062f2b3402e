#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

constexpr engine::Point kCheckboxAt{0, -317};

}  // namespace

PopupSprite::PopupSprite(Mode mode, const std::string& text) {
    addFrame();
    auto buttons = mode == Mode::YES_NO
                       ? std::vector{reportingButton("yes", kYes), reportingButton("no", kNo)}
                       : std::vector{reportingButton("back")};
    for (Button& button : buttons) button.placement.size = kSmallButtonSize;
    buttons_ = &addRow(std::move(buttons), kButtonGap, {.at = kBottomAt});
    checkbox_ = &add<Checkbox>({.at = kCheckboxAt, .hidden = true}, selected);
    addLabel(text, {.size = 40, .box = kMessageBox}, {.at = kFrameAt});
}

void PopupSprite::setCheckboxVisible(bool visible) {
    checkbox_->setVisible(visible);
    checkbox_->update();
}

}  // namespace sanvoria
