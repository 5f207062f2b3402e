/*
 * Builds a row of two-state toggles and keeps one of them selected. A press moves the selection
 * first and then tells the owner, whereas a call of `select` changes only the faces and reports
 * nothing.
 */
#include "game/popups/tab_bar.h"

namespace sanvoria {

TabBar::TabBar(const std::vector<std::string_view>& stems, std::function<void(std::size_t)> onPress,
               engine::Size tabSize, const char* sound) {
    std::vector<Button> buttons;
    for (const std::string_view stem : stems) {
        const engine::ButtonFaces faces = translatedButtonFaces(stem);
        // The lambda takes its index before the button is pushed, so the first tab gets 0 and the
        // second 1.
        buttons.push_back({.faces = {faces.normal},
                           .onPress =
                               [this, onPress, tab = buttons.size()] {
                                   select(tab);
                                   onPress(tab);
                               },
                           .sound = sound,
                           .placement = {.size = tabSize},
                           .selectedFaces = {faces.pressed}});
    }
    tabs_ = &addRow(std::move(buttons), 0, {});
    select(0);
}

// An index past the last tab leaves none selected.
void TabBar::select(std::size_t tab) {
    for (std::size_t index = 0; index < tabs_->children().size(); ++index) {
        static_cast<engine::ToggleItem&>(tabs_->item(index)).setSelectedIndex(index == tab ? 1 : 0);
    }
}

}  // namespace sanvoria
