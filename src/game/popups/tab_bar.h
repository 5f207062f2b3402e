#pragma once

#include <functional>
#include <vector>

#include "game/widgets/widget.h"

namespace sanvoria {

/// The tabs at the head of a list, of which one is selected: at first, the first.
class TabBar : public Widget {
public:
    /// The height of a popup's tabs over its centre.
    static constexpr float kPopupY = 334;

    /// `stems` are as for `translatedButtonFaces`. A press is reported also on the tab that is selected.
    TabBar(const std::vector<std::string_view>& stems, std::function<void(std::size_t tab)> onPress,
           engine::Size tabSize = {}, const char* sound = kClickSound);

    void select(std::size_t tab);

private:
    engine::Menu* tabs_;
};

}  // namespace sanvoria
