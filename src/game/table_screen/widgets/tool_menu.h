#pragma once

#include <functional>

#include "game/widgets/widget.h"

namespace sanvoria {

/// The column of table buttons that hangs above the screen's top edge, and is pulled down by its last one.
class ToolMenu : public Widget {
public:
    struct Handlers {
        std::function<void()> leaderboard;
        std::function<void()> standUp;
        std::function<void()> nextTable;
        std::function<void()> quit;
    };

    explicit ToolMenu(const Handlers& handlers);

private:
    void onPullButton();

    engine::MenuItem* pullButton_;
    bool pulledDown_ = false;
};

}  // namespace sanvoria
