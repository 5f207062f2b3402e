/*
 * Plays the game frame by frame on a stepped clock and acts as its user. Waiting comes down to
 * step, which advances the clock, lets background work finish and updates the director once; run,
 * runUntil and require repeat it. Looking walks the visible node tree and filters it by type,
 * frame name or label text. Tapping by name joins the two: it steps until a match is reachable and
 * still, then sends a touch through the director's input.
 */
#include "support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/diagnostics.h"
#include "engine/events/background_work.h"
#include "engine/graphics/canvas.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "game/core/languages.h"

namespace support {
namespace {

using engine::Node;
using engine::Point;

const char* pictureFolder() {
    return std::getenv("SANVORIA_PICTURES");
}

// The prefix is cut as two characters, so the language prefixes must be that long.
// "e_join_button_off.png" sought as "join" becomes "join_button_off.png", and what follows "join"
// is the button ending, so it matches.
bool isNamed(std::string_view frame, std::string_view name) {
    const auto matches = [name](std::string_view candidate) {
        return candidate.starts_with(name) &&
               (candidate.size() == name.size() || candidate.substr(name.size()) == "_button_off.png");
    };
    const bool hasPrefix = std::ranges::any_of(
        sanvoria::kLanguages, [frame](const auto& language) { return frame.starts_with(language.prefix); });
    return matches(frame) || (hasPrefix && matches(frame.substr(2)));
}

// A hidden node takes its whole subtree with it. Parents come before their children, which lets
// callers treat the last match as the topmost.
void collectShown(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const auto& child : node.children()) collectShown(*child, found);
}

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

template <class Kind>
std::vector<Node*> asNodes(const std::vector<Kind*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

Stage::Stage(engine::Size screen) : screen_(screen) {
    base::Diagnostics::setEnabled(false);
    prepareDirector();
}

Stage::~Stage() {
    // The base Sandbox is destroyed only after this body, so the director is cleared while the
    // sandbox still stands.
    director().clear();
    checkAssets();
}

void Stage::restart() {
    director().clear();
    checkAssets();
    Sandbox::restart();
    prepareDirector();
}

void Stage::prepareDirector() {
    using Kind = engine::ViewOptions::Kind;
    director().setViewOptions({pictureFolder() ? Kind::Offscreen : Kind::Software, screen_});
    director().setDesignResolution(kPhone);
    // The clock is stepped, so a frame waits for every picture on its way: none joins a frame late because
    // the machine is busy.
    director().setTexturePatience(engine::Canvas::kFullPatience);
}

void Stage::checkAssets() {
    for (const std::string& asset : engine::missingAssets()) ADD_FAILURE() << "The assets lack the " << asset;
}

void Stage::step(double seconds) {
    clock().advance(seconds);
    // What the game handed to its background thread by the last frame has its answer by this one, as it
    // would on a phone with time to spare; the answer still waits for this frame.
    engine::BackgroundWork::getInstance().waitUntilIdle();
    // Both hooks run outside callGame, so their own time is not counted as the game's.
    if (beforeFrame) beforeFrame();
    callGame([this] { director().update(); });
    if (afterFrame) afterFrame(std::exchange(spentInGame_, 0));
}

void Stage::callGame(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    spentInGame_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Stage::run(double seconds) {
    // Part of a frame counts as a whole one: 1 s in frames of 0.4 s takes three steps.
    for (double passed = 0; passed < seconds; passed += frameSeconds) step();
}

bool Stage::runUntil(const std::function<bool()>& condition, double patience) {
    // The condition is asked before each frame, so one that already holds costs no time, and even
    // a patience of 0 asks once. Patience is simulated time, not real.
    for (double passed = 0; !condition(); passed += frameSeconds) {
        if (passed >= patience) return false;
        step();
    }
    return true;
}

std::vector<Node*> Stage::shownNodes() {
    std::vector<Node*> found;
    collectShown(*director().overlay().parent(), found);
    return found;
}

std::vector<engine::Sprite*> Stage::pictures(std::string_view name) {
    auto found = all<engine::Sprite>();
    std::erase_if(found, [&](const auto* sprite) { return !isNamed(sprite->frameName(), name); });
    return found;
}

std::vector<engine::Label*> Stage::labels(std::string_view text) {
    auto found = all<engine::Label>();
    std::erase_if(found, [&](const auto* label) { return label->text().find(text) == std::string::npos; });
    return found;
}

std::string Stage::describe() {
    const Node* scene = director().runningScene();
    std::string description = scene ? typeid(*scene).name() : "no scene";
    for (const engine::Label* label : all<engine::Label>()) description += " [" + label->text() + "]";
    return description;
}

void Stage::require(const std::function<bool()>& condition, std::string_view what) {
    if (!runUntil(condition))
        throw std::runtime_error("Waited in vain for " + std::string(what) + " on " + describe());
}

void Stage::waitFor(std::string_view picture) {
    require([&] { return sees(picture); }, picture);
}

void Stage::waitForText(std::string_view text) {
    require([&] { return seesText(text); }, text);
}

Point Stage::centreOf(const Node& node) {
    return node.toScene().apply(engine::Rect{{}, node.contentSize()}.centre());
}

bool Stage::isReachable(const Node& node) {
    const Point centre = centreOf(node);
    if (!director().visibleArea().contains(centre) || !node.contains(centre)) return false;
    // The first taker must be one that is touched by its content, and lie in the same popup if there is one.
    const auto takers = director().input().nodesAt(centre);
    // A taker that does not contain the point takes touches beyond its own content, as a popup
    // does. If it comes first, it covers the node; if it comes later, the node must lie inside it.
    // With no takers at all the search ends at begin, which also counts as unreachable.
    const auto isShield = [&](const auto& taker) { return !taker->contains(centre); };
    const auto shield = std::ranges::find_if(takers, isShield);
    return shield != takers.begin() && (shield == takers.end() || isWithin(node, **shield));
}

void Stage::tapWhenReady(const Finder& find, std::string_view what) {
    std::optional<Point> place;
    require(
        [&] {
            auto found = find();
            std::erase_if(found, [this](const Node* node) { return !isReachable(*node); });
            // Holds the last look's centre against this one's. The first look has nothing to
            // compare, so at least one frame passes. A node seen at x 300, 310 and 310 is tapped
            // after the third look; one that drops out in between starts over.
            const auto before =
                std::exchange(place, found.empty() ? std::nullopt : std::optional(centreOf(*found.back())));
            return place && before && std::hypot(place->x - before->x, place->y - before->y) < 0.01F;
        },
        what);
    tapAt(*place);
}

void Stage::tap(std::string_view picture) {
    tapWhenReady([&] { return asNodes(pictures(picture)); }, picture);
}

void Stage::tapText(std::string_view text) {
    tapWhenReady([&] { return asNodes(labels(text)); }, text);
}

void Stage::tapAt(Point point) {
    callGame([&] {
        director().input().touchBegan(point);
        director().input().touchEnded(point);
    });
    step();
}

void Stage::drag(Point from, Point to, double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / frameSeconds));
    director().input().touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands on the end point: from x 0 to 100 in four frames it goes 25, 50, 75,
        // 100. Even a drag of 0 s moves once.
        director().input().touchMoved(from + (to - from) * (static_cast<float>(frame) / frames));
        step();
    }
    director().input().touchEnded(to);
}

void Stage::pressBack() {
    callGame([this] { director().input().keyReleased(engine::Key::Back); });
    step();
}

engine::Image Stage::capture() {
    if (!director().view()) director().openView("Stage");
    director().drawWhole();
    return director().view()->capture();
}

void Stage::snapshot(const std::string& name, double settle) {
    // The settling time passes with or without a picture folder, so a test runs through the same
    // frames either way.
    run(settle);
    const char* folder = pictureFolder();
    if (!folder) return;
    const std::string path = std::string(folder) + "/" + name + ".png";
    // The name may contain slashes, so the folder is taken from the whole path.
    engine::FileSystem::createDirectory(path.substr(0, path.rfind('/')));
    EXPECT_TRUE(engine::savePng(capture(), path)) << path;
}

}  // namespace support
