#pragma once

#include "desktop/phone/dialog.h"

namespace desktop {

/// A text to acknowledge, or to accept or cancel.
class MessageDialog : public Dialog {
public:
    MessageDialog(Buttons buttons, std::string_view text, std::function<void(bool accepted)> answered);

private:
    void onAnswer(bool accepted) override { answered_(accepted); }

    std::function<void(bool)> answered_;
};

/// `then`, if given, follows however the notice is dismissed.
void showNotice(std::string_view text, std::function<void()> then = {});

}  // namespace desktop
