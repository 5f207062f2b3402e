/*
 * Finds the nodes under a point by walking the scene tree and calls their handlers, topmost first.
 * The nodes that claim a touch when it begins are remembered weakly, and later moves and the end
 * go to them alone, wherever the finger is. Handlers may change the scene, so nodes are checked
 * again just before they are called.
 */
#include "engine/input/input_router.h"

#include <algorithm>

namespace engine {

InputRouter::InputRouter(Node& root, std::function<void()> afterHandlers)
    : root_(root), afterHandlers_(std::move(afterHandlers)) {}

void InputRouter::touchBegan(Point location) {
    // A touch still under way is cancelled first, as only one is followed at a time.
    touchCancelled();
    lastLocation_ = location;
    for (const auto& node : nodesAt(location)) {
        const auto handler = node->touchHandler_;
        // The list was made before any handler ran, and an earlier node's `began` may have hidden
        // this one since.
        if (!takesInput(*node) || (handler->began && !handler->began({location}))) continue;
        claimants_.push_back(node);
        if (handler->swallows) break;
    }
    afterHandlers_();
}

void InputRouter::touchMoved(Point location) {
    report(&TouchHandler::moved, location);
}

void InputRouter::touchEnded(Point location) {
    report(&TouchHandler::ended, location);
    claimants_.clear();
}

void InputRouter::touchCancelled() {
    // The list is emptied before the callbacks run, so none of them finds the old claimants still
    // in place.
    for (const auto& claimant : std::exchange(claimants_, {})) {
        const auto node = claimant.lock();
        if (node && node->isRunning() && node->touchHandler_->cancelled) node->touchHandler_->cancelled();
    }
}

void InputRouter::report(std::function<void(const Touch&)> TouchHandler::*callback, Point location) {
    // From 10,20 to 13,18 the delta is 3,-2, and the new place becomes the base for the next
    // report.
    const Touch touch{location, location - std::exchange(lastLocation_, location)};
    // The list is rebuilt during the walk: a node stays a claimant only if it still takes input.
    // One that is gone or no longer running drops out without a callback.
    for (const auto& claimant : std::exchange(claimants_, {})) {
        const auto node = claimant.lock();
        if (!node || !node->isRunning()) continue;
        const auto handler = node->touchHandler_;
        if (takesInput(*node)) {
            claimants_.push_back(node);
            if (*handler.*callback) (*handler.*callback)(touch);
        } else if (handler->cancelled) {
            handler->cancelled();
        }
    }
    afterHandlers_();
}

void InputRouter::wheelTurned(Point location, float notches) {
    for (const auto& node : nodesAt(location)) {
        const TouchHandler& handler = *node->touchHandler_;
        if (handler.wheel) return handler.wheel(notches);
        // A swallowing node that covers everything, such as a dialog's backdrop, keeps the wheel
        // from what lies beneath even if it has no use for it.
        if (handler.swallows && handler.area == TouchHandler::Area::Everywhere) return;
    }
}

std::vector<std::shared_ptr<Node>> InputRouter::nodesAt(Point location) const {
    std::vector<std::shared_ptr<Node>> found;
    collectAt(root_, location, found);
    // The walk meets parents before children and earlier siblings before later ones. Root, A, B is
    // thus offered as B, A, root.
    std::ranges::reverse(found);
    return found;
}

bool InputRouter::takesInput(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->childrenTakeInput_) return false;
    }
    return node.isShown();
}

void InputRouter::collectAt(Node& node, Point location, std::vector<std::shared_ptr<Node>>& found) {
    if (!node.isVisible()) return;
    if (const auto& handler = node.touchHandler_;
        handler && (handler->area == TouchHandler::Area::Everywhere || node.contains(location))) {
        found.push_back(node.shared_from_this());
    }
    // Children cut off by a clipping parent cannot be touched outside it, even those whose area is
    // `Everywhere`. The node itself has been added by then.
    if (!node.childrenTakeInput_ || (node.clipsChildren() && !node.contains(location))) return;
    for (const auto& child : node.children()) collectAt(*child, location, found);
}

// The last match in walking order wins, so a child goes before its parent and a later sibling
// before an earlier one. Null when no node takes keys.
const Node* InputRouter::keyboardOwner(const Node& node) {
    const Node* owner = node.keyHandler_ && takesInput(node) ? &node : nullptr;
    for (const auto& child : node.children()) {
        if (const Node* higher = keyboardOwner(*child)) owner = higher;
    }
    return owner;
}

}  // namespace engine
