#include "game/popups/rules_popup.h"

#include "game/core/session.h"

namespace sanvoria {
namespace {

/// The height of the straights' choice over the popup's centre.
constexpr float kStraightChoiceY = 300;

}  // namespace

RulesPopup::RulesPopup() : ChoicePopup("rules_title.png") {
    loadSheets({"rules"});
    bool& greater = Session::getInstance().settings.a2345_greater;
    const auto save = [] { Session::getInstance().save(); };
    addChoices(
        "straight_rank_title.png", kStraightChoiceY, Wording::Fixed,
        {{"e_a2345_lesser_button", greater, false, save}, {"e_a2345_greater_button", greater, true, save}});
    addBottomButton();
}

}  // namespace sanvoria
