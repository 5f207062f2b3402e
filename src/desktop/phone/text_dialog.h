/*
 * Asks for one line of text: input is switched on while the dialog is shown, goes into the field
 * as it is typed or composed, and is handed to the callback at the end.
 */
#pragma once

#include "desktop/phone/dialog.h"
#include "desktop/phone/text_field.h"
#include "desktop/phone/workstation.h"

namespace desktop {

/// Asks for a line of text. Cancelling answers with an empty one.
class TextDialog : public Dialog {
public:
    TextDialog(std::string_view prompt, std::shared_ptr<Workstation> workstation,
               std::function<void(const std::string&)> answered);

private:
    void onEnter() override { workstation_->acceptTyping(true); }
    void onExit() override { workstation_->acceptTyping(false); }

    // A caller cannot tell cancelling from accepting an empty field, and a composition that is
    // still unfinished is left out.
    void onAnswer(bool accepted) override { answered_(accepted ? field_->text() : ""); }
    void onKeyPressed(engine::Key key) override;
    void onTyped(std::string_view text) override { field_->append(text); }
    void onComposing(std::string_view text) override { field_->setComposition(text); }

    std::shared_ptr<Workstation> workstation_;
    std::function<void(const std::string&)> answered_;
    TextField* field_;
};

}  // namespace desktop
