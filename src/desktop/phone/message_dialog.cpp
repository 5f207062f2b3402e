/*
 * Puts one text on a dialog's panel and hands the answer to a callback; `showNotice` is the short
 * way to one with a single button.
 */
#include "desktop/phone/message_dialog.h"

namespace desktop {

MessageDialog::MessageDialog(Buttons buttons, std::string_view text, std::function<void(bool)> answered)
    : Dialog(buttons), answered_(std::move(answered)) {
    panel().addLabel(text, {.size = 36, .box = {kTextWidth, 290}}, {.at = {0, 52}});
}

void showNotice(std::string_view text, std::function<void()> then) {
    // The answer itself is ignored, so Enter, Escape and the button all lead to `then`, which may
    // be empty.
    showOnOverlay<MessageDialog>(Dialog::Buttons::Ok, text, [then = std::move(then)](bool) {
        if (then) then();
    });
}

}  // namespace desktop
