#pragma once

#include "game/popups/tab_bar.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// The frame that the friends and the chat room share: two tabs over an inset list, and one action below it.
class TabbedPopup : public Popup {
protected:
    static constexpr float kListBottom = -179;
    static constexpr float kListHeight = 450;
    static constexpr int kListZ = 2;

    TabbedPopup(std::string_view title, std::string_view actionStem, int backTag);

    TabBar& addTabs(const std::vector<std::string_view>& stems, float x);

    virtual void onToggleButton(std::size_t tab) = 0;
    virtual void onActionButton() = 0;
};

}  // namespace sanvoria
