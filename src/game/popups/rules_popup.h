#pragma once

#include "game/popups/choice_popup.h"

namespace sanvoria {

/// The choice of how A-2-3-4-5 ranks among the straights. It is saved at once and holds from the next table
/// on.
class RulesPopup : public ChoicePopup {
public:
    RulesPopup();
};

}  // namespace sanvoria
