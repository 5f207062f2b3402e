/*
 * Assembles the frame, title and buttons around a list, and routes presses on the tabs and the
 * action button to handlers that the derived class supplies. Those handlers are pure virtual, so
 * they are reached only from presses, never from this constructor.
 */
#include "game/popups/tabbed_popup.h"

namespace sanvoria {

TabbedPopup::TabbedPopup(std::string_view title, std::string_view actionStem, int backTag) {
    loadSheets({"frame_4444", "chat_room_4444", "spin"});
    addTitle(title);
    addPicture("frame_background.png", {.at = kFrameAt});
    addPicture("frame.png", {.at = kFrameAt, .z = kListZ});
    addBottomButton("back", backTag);
    addButton({.faces = translatedButtonFaces(actionStem),
               .onPress = [this] { onActionButton(); },
               .placement = {.at = kMainActionAt}});
}

TabBar& TabbedPopup::addTabs(const std::vector<std::string_view>& stems, float x) {
    return add<TabBar>({.at = {x, TabBar::kPopupY}, .z = 1}, stems,
                       [this](std::size_t tab) { onToggleButton(tab); });
}

}  // namespace sanvoria
