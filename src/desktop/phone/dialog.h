#pragma once

#include <optional>

#include "engine/scene/director.h"
#include "game/widgets/widget.h"

namespace desktop {

/// Builds a widget in the middle of the window, above the game.
template <class Kind, class... Arguments>
Kind& showOnOverlay(Arguments&&... arguments) {
    auto widget = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
    widget->setPosition(sanvoria::kWindowCentre);
    return engine::Director::getInstance().overlay().addChild(std::move(widget));
}

/// The base of the phone's dialogs: a panel above the dimmed game, which keeps all touches and keys from it.
/// Enter accepts and Escape cancels; with its answer the dialog is gone.
class Dialog : public sanvoria::Widget {
public:
    enum class Buttons { None, Ok, OkCancel };

protected:
    /// The widest text that the panel holds.
    static constexpr float kTextWidth = 450;

    explicit Dialog(Buttons buttons);

    /// Where the contents go.
    Widget& panel() { return *panel_; }

    virtual void onAnswer(bool accepted) = 0;
    virtual void onKeyPressed(engine::Key key) { heldKey_ = key; }
    virtual void onTyped(std::string_view /*text*/) {}
    virtual void onComposing(std::string_view /*text*/) {}

    void answer(bool accepted);

private:
    void addButtons();
    void onKeyReleased(engine::Key key);

    Buttons buttons_;
    Widget* panel_;
    std::optional<engine::Key> heldKey_;
};

}  // namespace desktop
