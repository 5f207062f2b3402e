#pragma once

#include "game/popups/choice_popup.h"

namespace sanvoria {

/// The preferences: language, voice-over, sound effects and music. A press takes effect at once; the back
/// button saves, and loads the texts of the chosen language.
class SettingsSprite : public ChoicePopup {
public:
    SettingsSprite();

private:
    void onContinueButton();
};

}  // namespace sanvoria
