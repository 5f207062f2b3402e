#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"

namespace engine {

/// The frames of a button. One that is left empty is the normal one.
struct ButtonFaces {
    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// A button. It acts when a touch that began on it also ends on it.
class MenuItem : public Sprite {
public:
    MenuItem(ButtonFaces faces, std::function<void()> onPress);

    void setFaces(ButtonFaces faces);
    /// A disabled item lets touches through.
    void setEnabled(bool enabled);
    /// Does what a press does.
    virtual void activate();

protected:
    void draw(Canvas& canvas) override;

private:
    void setHeld(bool held);
    void showFace();

    ButtonFaces faces_;
    std::function<void()> onPress_;
    bool enabled_ = true;
    bool held_ = false;
};

/// A button with several states, of which a press selects the next before it is reported.
class ToggleItem : public MenuItem {
public:
    /// There must be at least one state.
    ToggleItem(std::vector<ButtonFaces> states, std::function<void()> onPress);

    std::size_t selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(std::size_t index);
    void activate() override;

private:
    std::vector<ButtonFaces> states_;
    std::size_t selectedIndex_ = 0;
};

/// Lines its children up, centred on its own position. Hidden ones keep their place.
class Menu : public Node {
public:
    /// From left to right.
    void alignHorizontally(float gap) { align({1, 0}, gap); }
    /// From top to bottom.
    void alignVertically(float gap) { align({0, -1}, gap); }

    /// The child at that place, which must be an item.
    MenuItem& item(std::size_t index) const { return dynamic_cast<MenuItem&>(*children().at(index)); }

private:
    void align(Point direction, float gap);
};

}  // namespace engine
