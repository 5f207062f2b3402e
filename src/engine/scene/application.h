#pragma once

#include "engine/window/view.h"

namespace engine {

/// The life cycle of the program, which the game implements and the host drives on the main thread.
class Application {
public:
    Application() { current_ = this; }
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one made last, or null.
    static Application* current() { return current_; }

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Opens the view and asks for the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace engine
