#pragma once

#include "game/widgets/screen.h"

namespace sanvoria {

/// The last screen of a run: the farewell ad, and a message whose button ends the application.
class ThankYouScene : public Screen {
public:
    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<ThankYouScene>(); }

    ThankYouScene();
};

}  // namespace sanvoria
