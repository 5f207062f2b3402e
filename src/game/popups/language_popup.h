#pragma once

#include "game/popups/choice_popup.h"

namespace sanvoria {

/// The first run's choice of a language, which brings its voice-over along. Every press is saved at once.
class LanguagePopup : public ChoicePopup {
public:
    LanguagePopup();
};

}  // namespace sanvoria
