#include "desktop/phone/dialog.h"

#include "engine/nodes/color_layer.h"
#include "game/widgets/motions.h"

namespace desktop {

using engine::Key;

Dialog::Dialog(Buttons buttons) : buttons_(buttons) {
    add<engine::ColorLayer>({}, engine::kBlack.withAlpha(170), sanvoria::kWindow);
    panel_ = &add<Widget>({});
    panel_->addPicture("phone_dialog.png");
    if (buttons != Buttons::None) addButtons();
    sanvoria::popIn(*panel_);

    setTouchHandler({.area = engine::TouchHandler::Area::Everywhere});
    setKeyHandler({.released = [this](Key key) { onKeyReleased(key); },
                   .pressed = [this](Key key) { onKeyPressed(key); },
                   .typed = [this](std::string_view text) { onTyped(text); },
                   .composing = [this](std::string_view text) { onComposing(text); }});
}

void Dialog::addButtons() {
    const auto button = [this](std::string_view stem, bool accepts) {
        return sanvoria::Button{.faces = sanvoria::buttonFaces(stem),
                                .onPress = [this, accepts] { answer(accepts); }};
    };
    std::vector row{button("yes", true)};
    if (buttons_ == Buttons::OkCancel) row.push_back(button("no", false));
    panel_->addRow(std::move(row), 40, {.at = {0, -150}});
}

/// A key acts when it is let go, or the game beneath would hear that half of it. One that went down before
/// the dialog opened, or for an input method, does not count.
void Dialog::onKeyReleased(Key key) {
    if (key != heldKey_) return;
    heldKey_.reset();
    if (buttons_ != Buttons::None && (key == Key::Enter || key == Key::Back)) answer(key == Key::Enter);
}

void Dialog::answer(bool accepted) {
    removeFromParent();
    onAnswer(accepted);
}

}  // namespace desktop
