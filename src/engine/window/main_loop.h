#pragma once

#include <functional>

#include "engine/scene/application.h"

namespace engine {

/// Launches the application in a window and runs frames until it is closed or the director is told to quit.
/// The mouse is the finger, Escape the back key, and minimising or hiding the window is going to the
/// background.
/// Throws `std::runtime_error` when the launch fails.
void runInWindow(Application& application, Size screenSize);

/// Something that closes the window as its close button does, from any thread, also before the window opens.
/// Made on the main thread.
std::function<void()> windowCloser();

}  // namespace engine
