#pragma once

#include "engine/scene/application.h"

namespace sanvoria {

/// The game's only contact with the engine's life cycle.
class ApplicationDelegate : public engine::Application {
public:
    ~ApplicationDelegate() override;

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// Called when the library is loaded: makes the delegate, in place of any earlier one.
engine::Application& initializeGame();

/// Ends the running screen, the delegate and every manager, in that order.
void shutDownGame();

}  // namespace sanvoria
