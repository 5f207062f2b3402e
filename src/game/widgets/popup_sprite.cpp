#include "game/widgets/popup_sprite.h"

namespace sanvoria {

PopupSprite::PopupSprite(Mode mode, const std::string& text) {
    addFrame();
    auto buttons = mode == Mode::YES_NO
                       ? std::vector{reportingButton("yes", kYes), reportingButton("no", kNo)}
                       : std::vector{reportingButton("back")};
    for (Button& button : buttons) button.placement.size = {82, 82};
    buttons_ = &addRow(std::move(buttons), 10, {.at = kBottomAt});
    checkbox_ = &add<Checkbox>({.at = {0, -317}, .hidden = true}, selected);
    addLabel(text, {.size = 40, .box = {539, 776}}, {.at = kFrameAt});
}

void PopupSprite::setCheckboxVisible(bool visible) {
    checkbox_->setVisible(visible);
    checkbox_->update();
}

}  // namespace sanvoria
