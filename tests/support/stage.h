#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "support/sandbox.h"

namespace support {

/// The engine without a display, on the sandbox's clock, and a user who looks and taps.
///
/// A picture is named in full or without its language prefix, a button also by its stem:
/// "e_join_button_off.png", "join_button_off.png" or "join". A text is any part of a label's. Only what is
/// shown counts.
class Stage : public Sandbox {
public:
    static constexpr engine::Size kPhone{640, 1136};
    /// How long the user waits for something before the test fails.
    static constexpr double kPatience = 120;

    explicit Stage(engine::Size screen = kPhone);
    /// Fails the test when an asset was asked for and missing.
    ~Stage();

    engine::Director& director() { return engine::Director::getInstance(); }

    /// Replaces the running scene at once.
    template <class Scene, class... Arguments>
    Scene& show(Arguments&&... arguments) {
        director().replaceScene(
            [&] { return std::make_shared<Scene>(std::forward<Arguments>(arguments)...); });
        director().update();
        return dynamic_cast<Scene&>(*director().runningScene());
    }

    /// Quits and starts again with an empty stage.
    void restart();

    // Time.

    /// A frame, after the background work that has been handed over so far has ended.
    void step() { step(frameSeconds); }
    void step(double seconds);
    void run(double seconds);
    /// Returns whether it came true in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double patience = kPatience);
    std::function<void()> beforeFrame;
    /// Is told the real seconds that the game spent on the frame's update and on the taps before it.
    std::function<void(double)> afterFrame;
    /// The simulated length of a frame.
    double frameSeconds = 1.0 / 60;

    // Looking.

    /// In drawing order.
    template <class Kind>
    std::vector<Kind*> all() {
        std::vector<Kind*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* kind = dynamic_cast<Kind*>(node)) found.push_back(kind);
        }
        return found;
    }
    /// The topmost, or null.
    template <class Kind>
    Kind* find() {
        const auto found = all<Kind>();
        return found.empty() ? nullptr : found.back();
    }
    std::vector<engine::Sprite*> pictures(std::string_view name);
    std::vector<engine::Label*> labels(std::string_view text);
    bool sees(std::string_view picture) { return !pictures(picture).empty(); }
    bool seesText(std::string_view text) { return !labels(text).empty(); }
    /// Whether a tap on its centre would be taken, and no popup lies above it.
    bool isReachable(const engine::Node& node);
    /// Every text, for the message of a failed test.
    std::string describe();

    // Waiting and acting. When what they need does not come, these end the test with an exception.

    void require(const std::function<bool()>& condition, std::string_view what);
    void waitFor(std::string_view picture);
    void waitForText(std::string_view text);
    template <class Kind>
    Kind& waitFor() {
        require([this] { return find<Kind>() != nullptr; }, typeid(Kind).name());
        return *find<Kind>();
    }
    /// Waits until the picture stands still and no popup covers it, then taps the topmost such one.
    void tap(std::string_view picture);
    void tapText(std::string_view text);
    /// At once, whatever lies above it.
    void tap(const engine::Node& node) { tapAt(centreOf(node)); }
    void tapAt(engine::Point point);
    void drag(engine::Point from, engine::Point to, double seconds = 0.3);
    void pressBack();

    static engine::Point centreOf(const engine::Node& node);

    engine::Image capture();
    /// Lets animations settle. When the environment names a folder in SANVORIA_PICTURES, the screen's
    /// picture is written there as "<name>.png".
    void snapshot(const std::string& name, double settle = 0.6);

private:
    using Finder = std::function<std::vector<engine::Node*>()>;

    void prepareDirector();
    void checkAssets();
    std::vector<engine::Node*> shownNodes();
    void callGame(const std::function<void()>& call);
    void tapWhenReady(const Finder& find, std::string_view what);

    engine::Size screen_;
    double spentInGame_ = 0;
};

}  // namespace support
