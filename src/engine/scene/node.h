#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/events/event_bus.h"
#include "engine/geometry.h"
#include "engine/input/handlers.h"

namespace engine {

class Canvas;

/// One element of the scene graph, owned by its parent. Its children are placed from the lower left corner of
/// its content, which for a node without a size is simply its position.
///
/// Whatever a node starts (actions, timers, per-frame calls, listeners) ends when it leaves the scene. A
/// removed node lives on until the end of the frame, so it may remove itself from inside its own handler.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children are drawn by z-order, then in the order of adding, and all above their parent.

    template <class T>
    T& addChild(std::shared_ptr<T> child, int zOrder = 0) {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }
    void removeFromParent();
    Node* childByTag(int tag) const;
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int zOrder() const { return zOrder_; }
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placing.

    Point position() const { return position_; }
    void setPosition(Point position) { change(position_, position); }
    /// The point of the content, in fractions of its size, that stands at the position. At first its centre.
    void setAnchor(Point anchor) { change(anchor_, anchor); }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { change(contentSize_, size); }
    Point scale() const { return scale_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(scale_, {x, y}); }
    Size scaledSize() const { return {contentSize_.width * scale_.x, contentSize_.height * scale_.y}; }
    float rotation() const { return rotation_; }
    /// In degrees, clockwise.
    void setRotation(float degrees) { change(rotation_, degrees); }

    Transform toParent() const;
    Transform toScene() const;
    bool contains(Point scenePoint) const;

    // Showing.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Running, and neither it nor an ancestor hidden.
    bool isShown() const;
    float opacity() const { return opacity_; }
    /// From 0 to 1; it multiplies into the children's.
    void setOpacity(float opacity);
    bool clipsChildren() const { return clipsChildren_; }
    /// Children are then neither drawn nor touched outside the content.
    void setClipsChildren(bool clips) { change(clipsChildren_, clips); }

    // Time. It passes only while the node is running.

    void run(const Action& action);
    void after(double seconds, std::function<void()> function);
    /// Stops timers too.
    void stopAllActions();
    /// Calls `update` with each frame's seconds, before the updates of a higher priority number. While a node
    /// has one, the loop runs every frame; an empty one, which may come from inside the update, stops it.
    void everyFrame(std::function<void(float)> update, int priority = 0);

    // Events and input.

    void listen(std::string_view eventName, EventHandler handler);
    void hold(Subscription subscription);
    void setTouchHandler(TouchHandler handler);
    void setKeyHandler(KeyHandler handler);
    /// While cleared, no descendant takes input; the node itself still does.
    void setChildrenTakeInput(bool take) { childrenTakeInput_ = take; }

protected:
    /// Called when the node has joined the running scene, before its children do.
    virtual void onEnter() {}
    /// Called when it has left, after its children.
    virtual void onExit() {}
    /// Draws the node's own content, in its own coordinates.
    virtual void draw(Canvas&) {}
    /// Tells the director that the node looks different, so that the next frame is drawn, unless it is not
    /// shown. The setters here do it themselves; a node that draws from data of its own calls it when that
    /// data changes.
    void changed();

    /// Sets a field that the drawing depends on.
    template <class Value>
    void change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        changed();
    }

private:
    friend class Director;
    friend class InputRouter;
    struct RunningAction;

    void adopt(std::shared_ptr<Node> child, int zOrder);
    void enter();
    void exit();
    void stepActions(double seconds);
    /// How long the node's actions may be left alone: 0 while one of them changes the node all along.
    double secondsToNextChange() const;
    /// The measuring pass: notes, in the director's damage, the pixels of every node that was or is now
    /// drawn differently. Whatever changed also changes how its children are drawn.
    void measureTree(Canvas& canvas, const Transform& parentToScene, float parentOpacity, bool parentChanged);
    /// Its drawing, and that of any node below, is no longer on the screen.
    void forgetDrawn();
    /// The drawing pass, of what covers part of those areas of pixels.
    void drawTree(Canvas& canvas, const Transform& parentToScene, float parentOpacity,
                  const std::vector<Rect>& areas);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Point position_;
    Point anchor_{0.5F, 0.5F};
    Point scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float opacity_ = 1;
    bool visible_ = true;
    /// Since the last measuring pass.
    bool looksChanged_ = true;
    /// In pixels: what its own drawing covered on the screen; empty when it left nothing there.
    Rect drawnBox_;
    bool running_ = false;
    bool clipsChildren_ = false;
    bool childrenTakeInput_ = true;

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::shared_ptr<const std::function<void(float)>> update_;
    int updatePriority_ = 0;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<const TouchHandler> touchHandler_;
    std::shared_ptr<const KeyHandler> keyHandler_;
};

}  // namespace engine
