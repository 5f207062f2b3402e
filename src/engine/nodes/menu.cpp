/*
 * Turns touches into button presses and lines buttons up. The touch handler tracks whether the
 * item is held, `showFace` picks the frame to match, and a release on the item calls the virtual
 * `activate`, through which a toggle moves on before the callback runs.
 */
#include "engine/nodes/menu.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"

namespace engine {

MenuItem::MenuItem(ButtonFaces faces, std::function<void()> onPress) : onPress_(std::move(onPress)) {
    setFaces(std::move(faces));
    setTouchHandler({.began =
                         [this](const Touch&) {
                             setHeld(enabled_);
                             // The result tells whether the item takes the touch, so a disabled
                             // one declines it.
                             return enabled_;
                         },
                     .moved = [this](const Touch& touch) { setHeld(contains(touch.location)); },
                     .ended =
                         [this](const Touch&) {
                             // Read before `setHeld` clears it. The item may also have been
                             // disabled during the touch, which cancels the press.
                             const bool pressed = held_ && enabled_;
                             setHeld(false);
                             if (pressed) activate();
                         },
                     .cancelled = [this] { setHeld(false); }});
}

void MenuItem::setFaces(ButtonFaces faces) {
    faces_ = std::move(faces);
    // Filling the gaps here spares `showFace` a fallback and lets `draw` tell a missing pressed
    // picture by comparing names.
    if (faces_.pressed.empty()) faces_.pressed = faces_.normal;
    if (faces_.disabled.empty()) faces_.disabled = faces_.normal;
    showFace();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showFace();
}

void MenuItem::activate() {
    if (onPress_) onPress_();
}

void MenuItem::setHeld(bool held) {
    // Also a change of shade, when the item has no pressed picture.
    change(held_, held);
    showFace();
}

void MenuItem::showFace() {
    // Being disabled outranks being held.
    setFrame(!enabled_ ? faces_.disabled : held_ ? faces_.pressed : faces_.normal);
}

void MenuItem::draw(Canvas& canvas) {
    // A button without a pressed picture of its own is shaded instead, so that every press can be seen.
    constexpr Color kShade{200, 200, 200};
    const bool shaded = held_ && faces_.pressed == faces_.normal;
    if (frame()) canvas.drawQuad({{}, contentSize()}, frame()->region, shaded ? kShade : kWhite);
}

// The base is built before `states_` takes the vector over, so `states` is still whole when read.
// An empty one makes `at` throw.
ToggleItem::ToggleItem(std::vector<ButtonFaces> states, std::function<void()> onPress)
    : MenuItem(states.at(0), std::move(onPress)), states_(std::move(states)) {}

void ToggleItem::setSelectedIndex(std::size_t index) {
    // Wraps around: with three states, index 3 selects state 0.
    selectedIndex_ = index % states_.size();
    setFaces(states_[selectedIndex_]);
}

void ToggleItem::activate() {
    setSelectedIndex(selectedIndex_ + 1);
    MenuItem::activate();
}

void Menu::align(Point direction, float gap) {
    const auto extent = [&](const Node& node) {
        return direction.x != 0 ? node.scaledSize().width : node.scaledSize().height;
    };
    // Starts at minus one gap because there is one gap fewer than children. Sizes 30 and 50 with a
    // gap of 10 give a length of 90, a first edge of -45 and centres at -30 and 20.
    float length = -gap;
    for (const auto& child : children()) length += extent(*child) + gap;
    float edge = -length / 2;
    for (const auto& child : children()) {
        child->setPosition(direction * (edge + extent(*child) / 2));
        edge += extent(*child) + gap;
    }
}

}  // namespace engine
