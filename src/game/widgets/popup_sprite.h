#pragma once

#include "game/widgets/checkbox.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// The message box of the whole game: a text, a back button or yes and no, and a checkbox that starts hidden.
class PopupSprite : public Popup {
public:
    enum class Mode { BACK = 0, YES_NO = 1 };

    static constexpr int kNo = 0;
    static constexpr int kYes = 1;

    /// The text is shown as it is given.
    PopupSprite(Mode mode, const std::string& text);
    static std::shared_ptr<PopupSprite> create(Mode mode, const std::string& text) {
        return std::make_shared<PopupSprite>(mode, text);
    }

    void setButtonVisible(bool visible) { buttons_->setVisible(visible); }
    void setCheckboxVisible(bool visible);
    void setCheckboxMessage(const std::string& text) { checkbox_->setMessage(text); }

    /// The state of the checkbox.
    bool selected = false;

private:
    engine::Menu* buttons_;
    Checkbox* checkbox_;
};

}  // namespace sanvoria
