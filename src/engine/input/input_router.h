#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Hands touches and keys to the nodes below a root, the topmost drawn first. Points are in scene
/// coordinates.
class InputRouter {
public:
    /// `afterHandlers` runs whenever one piece of input has been dealt with.
    InputRouter(Node& root, std::function<void()> afterHandlers);

    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void wheelTurned(Point location, float notches);

    void keyPressed(Key key) { sendKeyInput(&KeyHandler::pressed, key); }
    void keyReleased(Key key) { sendKeyInput(&KeyHandler::released, key); }
    void textTyped(std::string_view text) { sendKeyInput(&KeyHandler::typed, text); }
    void textComposed(std::string_view text) { sendKeyInput(&KeyHandler::composing, text); }

    /// The nodes that a touch beginning there is offered to, in order.
    std::vector<std::shared_ptr<Node>> nodesAt(Point location) const;

private:
    static bool takesInput(const Node& node);
    static void collectAt(Node& node, Point location, std::vector<std::shared_ptr<Node>>& found);
    static const Node* keyboardOwner(const Node& node);

    /// Reports to the nodes that claimed the touch, and cancels it for those that can no longer take it.
    void report(std::function<void(const Touch&)> TouchHandler::*callback, Point location);

    template <class Value>
    void sendKeyInput(std::function<void(Value)> KeyHandler::*callback, Value value) {
        if (const Node* owner = keyboardOwner(root_)) {
            const auto handler = owner->keyHandler_;
            if (*handler.*callback) (*handler.*callback)(value);
        }
        afterHandlers_();
    }

    Node& root_;
    std::function<void()> afterHandlers_;
    std::vector<std::weak_ptr<Node>> claimants_;
    Point lastLocation_;
};

}  // namespace engine
