/*
 * Builds the dialog's prompt and text field, and turns key presses into edits of that field,
 * unless an input method is composing.
 */
#include "desktop/phone/text_dialog.h"

namespace desktop {

TextDialog::TextDialog(std::string_view prompt, std::shared_ptr<Workstation> workstation,
                       std::function<void(const std::string&)> answered)
    : Dialog(Buttons::OkCancel), workstation_(std::move(workstation)), answered_(std::move(answered)) {
    panel().addLabel(prompt, {.size = 36, .box = {kTextWidth, 160}}, {.at = {0, 112}});
    field_ = &panel().add<TextField>({.at = {0, -20}});
}

void TextDialog::onKeyPressed(engine::Key key) {
    // Until its text is finished, the keys are the input method's.
    if (field_->isComposing()) return;
    if (key == engine::Key::Backspace) field_->eraseLastCharacter();
    if (key == engine::Key::Paste) field_->append(workstation_->clipboardText());
    // The base class comes last and gets Backspace and Paste as well, but no key at all during a
    // composition.
    Dialog::onKeyPressed(key);
}

}  // namespace desktop
