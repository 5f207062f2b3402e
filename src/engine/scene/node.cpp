/*
 * Keeps the tree of nodes and carries changes through it. A parent owns its children, sorted by z
 * order, and entering, leaving, measuring and drawing go down the tree. measureTree() runs first:
 * it numbers the nodes shown, records the box each covers and reports old and new boxes as damage.
 * drawTree() then repeats the walk in the same order and draws the nodes whose box meets an area.
 * run() starts actions that the director advances through stepActions(), and a stopped one stays
 * listed until that call ends.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/graphics/canvas.h"
#include "engine/scene/director.h"

namespace engine {

struct Node::RunningAction {
    Action::Run run;
    double duration = 0;
    double elapsed = 0;
    /// When, in the action's time, it next changes the node; a new action starts with its next frame.
    double nextChange = 0;
    Action::Step step;
};

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere may outlive its parent and must not point to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    // Equal z orders keep the order of adding: a child of 0 added to 0, 0, 1 comes third.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder), std::move(child));
    if (running_) added.enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Erasing drops the parent's share, perhaps the last one, so this share keeps the node alive
    // until the director holds it.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    exit();
    Director::getInstance().keepUntilFrameEnds(self);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::enter() {
    if (std::exchange(running_, true)) return;
    changed();
    onEnter();
    // A copy, since onEnter() may add or remove children; the check skips those removed meanwhile
    // and stops when this node has left.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    const bool wasRunning = std::exchange(running_, false);
    // Done even for a node that was not running, since actions and subscriptions can be added
    // before it enters.
    stopAllActions();
    subscriptions_.clear();
    for (const auto& child : std::vector(children_)) child->exit();
    if (!wasRunning) return;
    Director::markChanged();
    // A removed node is not measured again, so it reports the box it leaves empty itself.
    Director::damage(std::exchange(drawnBox_, {}));
    onExit();
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float angle = rotation_ * std::numbers::pi_v<float> / 180;
        transform.xAxis = Point{std::cos(angle), -std::sin(angle)} * scale_.x;
        transform.yAxis = Point{std::sin(angle), std::cos(angle)} * scale_.y;
    }
    // The anchor has to land on position_: a node of 100 by 50 with its anchor at 0.5, 0.5 and its
    // position at (200, 100) starts at (150, 75) when unturned and unscaled.
    transform.origin =
        position_ - transform.turn({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    return transform;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

bool Node::contains(Point scenePoint) const {
    const auto point = toScene().unapply(scenePoint);
    return point && Rect{{}, contentSize_}.contains(*point);
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(float opacity) {
    change(opacity_, std::clamp(opacity, 0.0F, 1.0F));
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    looksChanged_ = true;
    // Showing or hiding counts where the parent is seen; nothing else a hidden node does is seen.
    if (running_ && (!parent_ || parent_->isShown())) Director::markChanged();
}

void Node::changed() {
    // Set even while hidden, so that measureTree() finds it once the node is shown.
    looksChanged_ = true;
    if (isShown()) Director::markChanged();
}

void Node::run(const Action& action) {
    const auto running = std::make_shared<RunningAction>(RunningAction{{*this}, action.duration});
    // As a sequence, it begins with its first step and so sees the node as it stands then.
    running->step = sequence({action}).begin(running->run);
    actions_.push_back(running);
}

void Node::after(double seconds, std::function<void()> function) {
    run(sequence({delay(seconds), call(std::move(function))}));
}

void Node::stopAllActions() {
    // Marked and not erased, as a step that stepActions() is running may call this.
    for (const auto& action : actions_) action->run.stopped = true;
}

void Node::stepActions(double seconds) {
    // By index: a step may start further actions, which wait for the next frame.
    for (std::size_t index = 0, count = actions_.size(); index < count; ++index) {
        RunningAction& action = *actions_[index];
        // The last step gets the exact end: 0.9 plus 0.2 of a duration of 1 gives 1. A duration of
        // 0 ends in its first frame.
        action.elapsed = std::min(action.elapsed + seconds, action.duration);
        action.nextChange = action.step(action.elapsed);
        if (action.elapsed >= action.duration) action.run.stopped = true;
    }
    std::erase_if(actions_, [](const auto& action) { return action->run.stopped; });
}

double Node::secondsToNextChange() const {
    double seconds = std::numeric_limits<double>::infinity();
    // A change due at 5 with 3 elapsed leaves 2; without actions the result is infinity, which
    // tells the director to expect nothing here.
    for (const auto& action : actions_) seconds = std::min(seconds, action->nextChange - action->elapsed);
    return std::max(seconds, 0.0);
}

void Node::everyFrame(std::function<void(float)> update, int priority) {
    update_ = update ? std::make_shared<const std::function<void(float)>>(std::move(update)) : nullptr;
    updatePriority_ = priority;
}

void Node::listen(std::string_view eventName, EventHandler handler) {
    hold(EventBus::getInstance().listen(eventName, std::move(handler)));
}

void Node::hold(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void Node::setTouchHandler(TouchHandler handler) {
    touchHandler_ = std::make_shared<const TouchHandler>(std::move(handler));
}

void Node::setKeyHandler(KeyHandler handler) {
    keyHandler_ = std::make_shared<const KeyHandler>(std::move(handler));
}

void Node::measureTree(Canvas& canvas, const Transform& parentToScene, float parentOpacity,
                       bool parentChanged) {
    // The exchange stands first so that the flag is cleared even when parentChanged is true;
    // otherwise the node would count as changed again in the next pass.
    const bool changed = std::exchange(looksChanged_, false) || parentChanged;
    const float opacity = parentOpacity * opacity_;
    if (!visible_ || opacity == 0) {
        // Hidden since its last change, so nothing below has been drawn since.
        if (changed) forgetDrawn();
        return;
    }

    const int order = canvas.beginNode();
    const Transform transform = parentToScene * toParent();
    canvas.place(transform, opacity);
    draw(canvas);
    const Rect box = canvas.takeCovered();
    if (changed || box != drawnBox_) {
        Director::damage(drawnBox_, order, this);
        Director::damage(box, order, this);
    }
    drawnBox_ = box;
    if (clipsChildren_) canvas.pushClip({{}, contentSize_});
    for (const auto& child : children_) child->measureTree(canvas, transform, opacity, changed);
    if (clipsChildren_) canvas.popClip();
}

void Node::forgetDrawn() {
    Director::damage(std::exchange(drawnBox_, {}));
    for (const auto& child : children_) child->forgetDrawn();
}

void Node::drawTree(Canvas& canvas, const Transform& parentToScene, float parentOpacity,
                    const std::vector<Rect>& areas) {
    const float opacity = parentOpacity * opacity_;
    if (!visible_ || opacity == 0) return;

    canvas.beginNode();
    const Transform transform = parentToScene * toParent();
    canvas.place(transform, opacity);
    // Skips the drawing alone: beginNode() still counts the node, to match measureTree(), and its
    // children may lie outside its box.
    if (std::ranges::any_of(areas, [this](const Rect& area) { return drawnBox_.overlaps(area); }))
        draw(canvas);
    if (clipsChildren_) canvas.pushClip({{}, contentSize_});
    for (const auto& child : children_) child->drawTree(canvas, transform, opacity, areas);
    if (clipsChildren_) canvas.popClip();
}

}  // namespace engine
