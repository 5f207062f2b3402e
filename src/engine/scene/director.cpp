/*
 * Drives the frame in two halves. update() runs pending answers, actions and per-frame updates on
 * one tree of nodes, whose root holds the running scene and the overlay. draw() then measures that
 * tree, which gathers the damaged areas, loads missing textures, prepares the backdrops and draws
 * the nodes over those areas. changed_, damage_ and backdrops_ are static, and nodes report to
 * them during measuring and on removal. secondsToNextFrame() belongs after update(), since it sets
 * the wait that the next measureFrame() allows for.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <limits>

#include "base/clock.h"
#include "base/instance.h"
#include "engine/events/main_thread.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"

namespace engine {
namespace {

constexpr int kOverlayZ = 1;
/// A gap between frames this much longer than the host was told to wait means that the machine slept or its
/// clock was set.
constexpr double kLongestFrame = 2;
/// How long a new scene may go unshown while its pictures are on their way.
constexpr double kLongestUnshown = 1;

}  // namespace

Director& Director::getInstance() {
    return base::instance<Director>();
}

Director::Director()
    : overlay_(&root_->addChild(std::make_shared<Node>(), kOverlayZ)),
      input_(*root_, [this] { changeScene(); }) {
    root_->enter();
    changed_ = true;
}

Director::~Director() = default;

void Director::openView(const std::string& name) {
    view_ = std::make_unique<View>(name, viewOptions_);
}

Rect Director::visibleArea() const {
    const Size screen = viewOptions_.screenSize;
    // A design of 960 by 640 on a screen of 1920 by 1080 has ratios 2 and 1.69, so the height is
    // cropped: 540 remains, starting at 50.
    const bool cropsHeight = screen.width / designSize_.width > screen.height / designSize_.height;
    const Size visible = cropsHeight
                             ? Size{designSize_.width, designSize_.width * screen.height / screen.width}
                             : Size{designSize_.height * screen.width / screen.height, designSize_.height};
    return {{(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2}, visible};
}

void Director::clear() {
    if (scene_) std::exchange(scene_, nullptr)->removeFromParent();
    while (!overlay_->children().empty()) overlay_->children().back()->removeFromParent();
    nextScene_ = nullptr;
    removed_.clear();
}

void Director::stopLoop() {
    input_.touchCancelled();
    loopRunning_ = false;
}

void Director::startLoop() {
    loopRunning_ = true;
    // The first frame after a stop then lasts 0 seconds, however long the stop was.
    lastFrameTime_.reset();
}

void Director::update() {
    if (!loopRunning_) return;
    const double seconds = measureFrame();
    // Each step may ask for another scene, so a request is met before the next step runs on the
    // old one.
    changeScene();
    MainThread::getInstance().runPending();
    changeScene();
    advanceNodes(seconds);
    changeScene();
    removed_.clear();
    FrameCache::getInstance().endFrame();
}

double Director::measureFrame() {
    const double now = base::now();
    // After a planned wait of 10 seconds a gap of up to 12 counts in full; a clock set back gives
    // 0.
    const double longest = kLongestFrame + std::exchange(plannedWait_, 0);
    return std::clamp(now - std::exchange(lastFrameTime_, now).value_or(now), 0.0, longest);
}

std::optional<double> Director::secondsToNextFrame() {
    if (changed_ || nextScene_) return 0;
    const double seconds = secondsToNextChange(*root_);
    if (seconds == std::numeric_limits<double>::infinity()) return std::nullopt;
    plannedWait_ = seconds;
    return seconds;
}

double Director::secondsToNextChange(const Node& node) {
    if (node.update_) return 0;
    double seconds = node.secondsToNextChange();
    for (const auto& child : node.children_) {
        if (seconds == 0) break;
        seconds = std::min(seconds, secondsToNextChange(*child));
    }
    return seconds;
}

void Director::collectBusyNodes(Node& node) {
    if (!node.actions_.empty()) acting_.push_back(&node);
    if (node.update_) {
        // Equal priorities keep the order of the tree, as upper_bound() inserts after them.
        updating_.insert(
            std::ranges::upper_bound(updating_, node.updatePriority_, {}, &Node::updatePriority_), &node);
    }
    for (const auto& child : node.children_) collectBusyNodes(*child);
}

void Director::advanceNodes(double seconds) {
    // Plain pointers will do: whatever is removed meanwhile is kept until the frame ends.
    acting_.clear();
    updating_.clear();
    collectBusyNodes(*root_);
    for (Node* node : acting_) node->stepActions(seconds);
    for (Node* node : updating_) {
        // Held, since the update may replace itself.
        const auto update = node->update_;
        // An earlier update may have removed the node, which is then no longer running.
        if (node->isRunning() && update) (*update)(static_cast<float>(seconds));
    }
}

void Director::changeScene() {
    if (!nextScene_) return;
    if (scene_) std::exchange(scene_, nullptr)->removeFromParent();
    // The request is emptied before the maker runs, so one that the maker itself makes is kept for
    // the next call.
    const auto scene = std::exchange(nextScene_, nullptr)();
    scene_ = scene.get();
    sceneIsNew_ = true;
    sceneBegan_ = base::now();
    root_->addChild(scene);
}

bool Director::draw() {
    drawnAreas_.clear();
    // changed_ is left set here, so a withheld scene is tried again at the next frame.
    if (!changed_ || !view_ || (sceneIsNew_ && awaitsPictures())) return false;
    sceneIsNew_ = false;
    const double patience =
        std::exchange(awaitsLostTextures_, false) ? Canvas::kFullPatience : texturePatience_;
    return drawWithin(patience, std::exchange(whole_, false));
}

bool Director::awaitsPictures() {
    Canvas& canvas = measureNodes();
    canvas.loadMissingTextures(texturePatience_);
    return canvas.missesTextures() && base::now() - sceneBegan_ < kLongestUnshown;
}

void Director::loseDrawing(bool everyTexture) {
    if (everyTexture) Texture::loseAll();
    // Combined with the old value, so that a later loss of the kept pixels alone does not cancel
    // the wait for textures.
    awaitsLostTextures_ = awaitsLostTextures_ || everyTexture;
    if (view_) view_->loseKeptPixels();
    redraw();
}

void Director::drawWhole() {
    whole_ = false;
    drawWithin(Canvas::kFullPatience, true);
}

bool Director::drawWithin(double patienceSeconds, bool whole) {
    if (!view_) return false;
    // Comes before measuring, which numbers the nodes anew; changes left from a measuring that was
    // not drawn would otherwise carry stale places.
    backdrops_.forgetOrders();
    Canvas& canvas = measureNodes();
    if (canvas.loadMissingTextures(patienceSeconds)) measureNodes();
    // What still lacks a picture is drawn again until it has one.
    changed_ = canvas.missesTextures();

    const Rect surface = canvas.surface();
    const bool partly = !whole && canvas.keepsPixels();
    damage_.takeAreas(surface, drawnAreas_);
    if (!partly) drawnAreas_.assign(1, surface);
    if (drawnAreas_.empty()) return false;
    const std::vector<int>& drawnFrom = drawBackdrops(canvas, partly);
    canvas.beginDrawing(drawnAreas_);
    canvas.drawOverBackdrops(drawnFrom);
    root_->drawTree(canvas, {}, 1, drawnAreas_);
    canvas.finish();
    return true;
}

const std::vector<int>& Director::drawBackdrops(Canvas& canvas, bool partly) {
    if (!partly) {
        backdrops_.clear();
        canvas.dropBackdrops();
    }
    // The result refers to the plan inside backdrops_ and holds until the next plan().
    const Backdrops::Plan& plan = backdrops_.plan(partly ? drawnAreas_ : std::vector<Rect>{});
    if (plan.made.empty()) return plan.drawnFrom;
    if (!canvas.beginBackdrops(plan.made, plan.madeUntil)) {
        // With no backdrop kept and an empty plan, no area is drawn over a backdrop in this frame.
        backdrops_.clear();
        return backdrops_.plan({}).drawnFrom;
    }
    root_->drawTree(canvas, {}, 1, plan.made);
    canvas.flush();
    return plan.drawnFrom;
}

Canvas& Director::measureNodes() {
    Canvas& canvas = view_->beginFrame(visibleArea());
    root_->measureTree(canvas, {}, 1, false);
    FrameCache::getInstance().prepareLoaded(canvas);
    return canvas;
}

}  // namespace engine
