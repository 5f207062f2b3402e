#pragma once

#include <functional>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

/// The one finger, in the scene's coordinates.
struct Touch {
    Point location;
    /// The movement since the last report.
    Point delta;
};

/// How a node takes touches. Every callback is optional.
struct TouchHandler {
    enum class Area { Content, Everywhere };

    /// Where a touch must begin.
    Area area = Area::Content;
    /// Whether a touch that this node claims is kept from the nodes beneath it.
    bool swallows = true;
    /// Says whether the node claims the touch and so hears the rest of it; without it, the node does.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// In place of `ended`, when the node was hidden or disabled while it was being touched.
    std::function<void()> cancelled;
    /// The mouse wheel, in notches away from the user.
    std::function<void(float)> wheel;
};

enum class Key { Back, Enter, Backspace, Paste, Other };

/// How a node takes the keyboard; only the topmost node with such a handler hears it.
struct KeyHandler {
    std::function<void(Key)> released;
    /// Repeats while the key is held.
    std::function<void(Key)> pressed;
    std::function<void(std::string_view)> typed;
    /// The unfinished text of an input method.
    std::function<void(std::string_view)> composing;
};

}  // namespace engine
