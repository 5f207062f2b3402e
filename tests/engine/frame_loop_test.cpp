/*
 * Checks the frame loop's promises: draw only when something changed, draw only the parts that
 * changed, and sleep exactly until the next timer. Most tests step the stage's clock by hand, call
 * Director::draw() and compare either its answer or the captured pixels with the same scene drawn
 * whole. The hosts are imitated through SDL hints and environment variables, which have to be set
 * before a view is opened. Lost graphics memory, hidden windows and late pictures are staged too,
 * through events pushed into SDL's queue and textures that a test holds back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/events/main_thread.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"
#include "engine/nodes/label.h"
#include "engine/nodes/loading_bar.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/radial_timer.h"
#include "engine/scene/application.h"
#include "engine/text/font.h"
#include "engine/window/window_watch.h"
#include "support/driver_allocations.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Point kMiddle{320, 568};

/// A scene of one of each kind of node, drawn once and still since.
struct StillScene {
    explicit StillScene(support::Stage& stage) : scene(stage.show<Node>()) {
        for (Node* node : std::initializer_list<Node*>{&group, &sprite, &label, &timer, &bar, &button})
            node->setPosition(kMiddle);
        // The capture brings the pictures in and the step uses up what the frame still had to do,
        // so that a draw after this answers for the test's own change only.
        stage.capture();
        stage.step();
    }

    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        return scene.addChild(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
    }

    // Must stay first: the initialisers below call add(), which puts nodes into it.
    Node& scene;
    Node& group = add<Node>();
    Sprite& grouped = group.addChild(std::make_shared<Sprite>("avatar3.png"));
    Sprite& sprite = add<Sprite>("avatar0.png");
    Label& label = add<Label>(trueTypeFont("fonts/SourceHanSans-Normal.otf", 20), LabelStyle{}, "12");
    RadialTimer& timer = add<RadialTimer>("avatar1.png");
    LoadingBar& bar = add<LoadingBar>("progress_bar.png", Rect{{31, 15}, {426, 15}});
    MenuItem& button = add<MenuItem>(ButtonFaces{"avatar2.png"}, [] {});
};

/// A picture whose pixels come only once the test lets them.
struct HeldPicture {
    ~HeldPicture() { let(); }
    void let() {
        // A promise may be set only once, and both a test and the destructor call this, so the
        // flag lets the first call through and turns later ones into nothing.
        if (!std::exchange(let_, true)) arrival.set_value();
    }
    /// Shown by a sprite in the middle of a new scene.
    void showInNewScene(support::Stage& stage) {
        Sprite& sprite = stage.show<Node>().addChild(std::make_shared<Sprite>());
        // This pointer shares ownership with nothing and only points at the member, so the picture
        // must outlive the last drawing of the scene.
        sprite.setFrame(std::shared_ptr<const SpriteFrame>(std::shared_ptr<void>(), &frame));
        sprite.setPosition(kMiddle);
    }

    // Declared before the texture, whose fetch takes its future from here.
    std::promise<void> arrival;
    bool let_ = false;
    // The texture's fetch waits for the arrival, which comes at the latest as the picture ends, so that no
    // fetch holds its thread for ever.
    Texture texture{[arrived = arrival.get_future().share()] {
        arrived.wait();
        return std::optional(Image::filled(8, 8, 255));
    }};
    SpriteFrame frame{"held.png", {&texture}, {8, 8}};
};

// Reads only the first byte, red, which is enough to tell the held picture's 255 from a black
// background. Scene points count from the bottom and rows from the top, hence the turn.
bool isLit(const Image& image, Point point) {
    const auto row = static_cast<std::size_t>(image.height - 1 - static_cast<int>(point.y));
    const auto column = static_cast<std::size_t>(point.x);
    return image.pixels.at(Image::kBytesPerPixel * (row * image.width + column)) != 0;
}

class FrameLoop : public testing::Test {
protected:
    // Draws the stage's first scene at once, so that a test begins with no drawing owed.
    FrameLoop() { stage.capture(); }

    /// What the loop would do next: draw, and present, or not.
    bool drawsNextFrame() {
        stage.step();
        return director.draw();
    }
    /// How long the loop would then sleep.
    std::optional<double> waitAfterAFrame() {
        drawsNextFrame();
        return director.secondsToNextFrame();
    }

    support::Stage stage;
    Director& director = stage.director();
};

TEST_F(FrameLoop, AStillSceneIsNotDrawnAndNothingButAnEventCanWakeTheLoop) {
    StillScene still(stage);
    // Asked without a step first: the drawing itself must leave no change behind.
    EXPECT_FALSE(director.draw());
    EXPECT_FALSE(drawsNextFrame());
    EXPECT_EQ(director.secondsToNextFrame(), std::nullopt);
}

TEST_F(FrameLoop, EachKindOfChangeHasTheNextFrameDrawnAndTheSameValueAgainDoesNot) {
    struct Case {
        const char* change;
        std::function<void(StillScene&)> make;
        // Cases that leave this out expect a drawing; the last ones set it to false.
        bool draws = true;
    };
    const Case cases[] = {
        {"a node added", [](StillScene& s) { s.group.addChild(std::make_shared<Node>()); }},
        {"a node removed", [](StillScene& s) { s.sprite.removeFromParent(); }},
        {"moved",
         [](StillScene& s) {
             // One unit is enough to count as a move.
             s.sprite.setPosition(kMiddle + Point{1, 0});
         }},
        {"scaled", [](StillScene& s) { s.sprite.setScale(2); }},
        {"turned", [](StillScene& s) { s.sprite.setRotation(90); }},
        {"faded", [](StillScene& s) { s.sprite.setOpacity(0.5F); }},
        {"hidden", [](StillScene& s) { s.sprite.setVisible(false); }},
        {"anchored elsewhere",
         [](StillScene& s) {
             s.sprite.setAnchor({0, 0});
         }},
        {"resized",
         [](StillScene& s) {
             s.sprite.setContentSize({10, 10});
         }},
        {"clipping", [](StillScene& s) { s.group.setClipsChildren(true); }},
        {"another picture", [](StillScene& s) { s.sprite.setFrame("avatar3.png"); }},
        {"a text", [](StillScene& s) { s.label.setText("11"); }},
        {"a colour", [](StillScene& s) { s.label.setColor(kBlack); }},
        {"a timer's sector", [](StillScene& s) { s.timer.setPercent(10); }},
        {"a bar's length", [](StillScene& s) { s.bar.setPercent(10); }},
        {"a button held", [](StillScene&) { Director::getInstance().input().touchBegan(kMiddle); }},
        {"another scene",
         [](StillScene&) { Director::getInstance().replaceScene([] { return std::make_shared<Node>(); }); }},
        {"the same place", [](StillScene& s) { s.sprite.setPosition(kMiddle); }, false},
        {"the same text", [](StillScene& s) { s.label.setText("12"); }, false},
        {"the same picture", [](StillScene& s) { s.sprite.setFrame("avatar0.png"); }, false},
        {"the same sector", [](StillScene& s) { s.timer.setPercent(0); }, false},
        {"a hidden node moved",
         [](StillScene& s) {
             s.sprite.setVisible(false);
             // Uses up the drawing that hiding the node asks for. Without it, the check below
             // would see that change and not the move.
             Director::getInstance().draw();
             s.sprite.setPosition({});
         },
         false},
        {"within a hidden node, one added and one changed",
         [](StillScene& s) {
             s.group.addChild(std::make_shared<Sprite>("avatar3.png"));
             s.group.setVisible(false);
             Director::getInstance().draw();
             s.group.addChild(std::make_shared<Sprite>("avatar3.png"));
             // The first child is the one that StillScene gave the group; the two added here come
             // after it.
             dynamic_cast<Sprite&>(*s.group.children().front()).setFrame("avatar0.png");
         },
         false},
        {"a removed node moved",
         [](StillScene& s) {
             // The parent gave up its share of the node, so without this one the sprite would be
             // destroyed before it is moved.
             const auto kept = s.sprite.shared_from_this();
             s.sprite.removeFromParent();
             Director::getInstance().draw();
             s.sprite.setPosition({});
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // A new scene for each case, so that no change is carried into the next.
        StillScene still(stage);
        test.make(still);
        EXPECT_EQ(drawsNextFrame(), test.draws);
        // One change is worth one frame: after it, or after a change that needed none, the loop
        // rests again.
        EXPECT_FALSE(drawsNextFrame());
    }
}

/// A way that a host lets the view draw, as SDL's drivers and switches make it.
struct Host {
    const char* name;
    ViewOptions::Kind kind;
    // Null leaves the choice of driver to SDL.
    const char* driver = nullptr;
    /// Where SDL backs a window's surface with a texture, as it does where a platform has no surface of its
    /// own.
    bool texturedSurface = false;
    // Whether the renderer can draw into a texture, which keeping pixels from frame to frame
    // depends on.
    bool hasTargets = true;
    /// Whether a frame draws only what changed.
    bool keeps = true;
    /// Whether the parts may be read back and sent, or the frame must be presented whole.
    bool mayReadBack = false;
};

/// While it lives, the next view is opened on that host.
class OnHost {
public:
    // Has to come before the view is opened, as SDL reads these settings then, and to live as long
    // as the view is used. The override priority also beats a setting of the same name in the
    // user's environment.
    explicit OnHost(const Host& host) {
        if (host.driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, host.driver, SDL_HINT_OVERRIDE);
        if (host.texturedSurface)
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_OVERRIDE);
        if (!host.hasTargets) {
            // The one renderer whose targets depend on an extension, which SDL then takes to be missing.
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
            setenv(kTargets, "0", 1);
        }
    }
    ~OnHost() {
        // Undone whether or not it was set, which does no harm: unsetting a variable that is not
        // there succeeds.
        unsetenv(kTargets);
        for (const char* hint :
             {SDL_HINT_VIDEODRIVER, SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_HINT_RENDER_DRIVER})
            SDL_ResetHint(hint);
    }
    // A copy would reset the hints when it ended, while the first still counted on them.
    OnHost(const OnHost&) = delete;
    OnHost& operator=(const OnHost&) = delete;

private:
    static constexpr const char* kTargets = "GL_EXT_framebuffer_object";
};

/// The hosts where pixels are kept and a frame draws only what changed.
constexpr Host kReadBack{
    .name = "parts read back", .kind = ViewOptions::Kind::Offscreen, .mayReadBack = true};
constexpr Host kTexturedSurface{
    .name = "a surface backed by a texture", .kind = ViewOptions::Kind::Offscreen, .texturedSurface = true};

/// A view that draws only what changed, on the host that an `OnHost` has set.
void openViewOn(const Host& host) {
    Director& director = Director::getInstance();
    // Options come before openView, which is what acts on them.
    director.setViewOptions(
        {.kind = host.kind, .screenSize = support::Stage::kPhone, .drawsOnlyChanges = true});
    director.openView(host.name);
}

TEST_F(FrameLoop, OnEveryHostADrawnPartLooksAsTheWholeDrawnAgainAndIsNoMoreThanWhatChanged) {
    // Drawn as the window draws, where pixels of a part and of the whole agree exactly.
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    using Kind = ViewOptions::Kind;
    const Host hosts[] = {
        kReadBack,
        kTexturedSurface,
        {.name = "no targets", .kind = Kind::Offscreen, .hasTargets = false, .keeps = false},
        {.name = "no targets and a surface backed by a texture",
         .kind = Kind::Offscreen,
         .texturedSurface = true,
         .hasTargets = false,
         .keeps = false},
        {.name = "no second window and no graphics library",
         .kind = Kind::Window,
         .driver = "dummy",
         .keeps = false},
    };
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.name);
        // Closes the last host's view before the hints change for the next one.
        stage.restart();
        const OnHost on(host);
        Director& director = stage.director();
        ASSERT_NO_THROW(openViewOn(host));
        if (!host.mayReadBack) {
            // Only the first host may send parts, and even there it is left open whether it does,
            // so nothing is expected of it.
            EXPECT_FALSE(director.view()->sendsParts());
        }
        StillScene still(stage);
        Node& faded = still.add<Node>();
        Sprite& overlapped = faded.addChild(std::make_shared<Sprite>("avatar4.png"));
        // Lies partly over the still pictures, so a change to either has to draw the other again
        // in the same area.
        overlapped.setPosition(kMiddle + Point{30, 30});
        Node& clipper = still.add<Node>();
        // Set at the scene's origin, this box of 60 by 60 cuts off whatever part of its child lies
        // outside it.
        clipper.setContentSize({60, 60});
        clipper.setClipsChildren(true);
        Sprite& clipped = clipper.addChild(std::make_shared<Sprite>("avatar5.png"));
        // The parts drawn later need a whole frame beneath them, presented once, to be compared at
        // all.
        director.drawWhole();
        director.view()->present(director.drawnAreas());

        struct Case {
            const char* change;
            std::function<void()> make;
        };
        // These run in order on one scene, each starting from what the last one left: "shown"
        // brings back what "hidden" took away. Moving or removing a case changes what the ones
        // after it test.
        const Case cases[] = {
            {"moved",
             [&] {
                 // Fractions of a pixel, so that the edges are blended and a part cut in the wrong
                 // place would show.
                 still.sprite.setPosition(kMiddle + Point{7.3F, -3.1F});
             }},
            {"a text", [&] { still.label.setText("1,234,567"); }},
            {"a shorter text", [&] { still.label.setText("8"); }},
            {"a sector", [&] { still.timer.setPercent(62.5F); }},
            {"a smaller sector", [&] { still.timer.setPercent(12.5F); }},
            {"a parent faded", [&] { faded.setOpacity(0.4F); }},
            {"hidden", [&] { still.sprite.setVisible(false); }},
            {"shown", [&] { still.sprite.setVisible(true); }},
            {"a parent hidden", [&] { faded.setVisible(false); }},
            {"the parent shown", [&] { faded.setVisible(true); }},
            {"removed over another", [&] { still.button.removeFromParent(); }},
            {"turned within a clip", [&] { clipped.setRotation(33); }},
            {"moved out of its clip",
             [&] {
                 // Outside the box of 60 by 60, so the sprite vanishes and the area it left must
                 // still be drawn.
                 clipped.setPosition({200, 200});
             }},
            {"far apart",
             [&] {
                 // One change is in the middle and the other in the corner. A single area around
                 // both would take up more than 320 by 568, or 181,760 pixels, which is twice the
                 // limit below, so they have to stay two areas.
                 still.sprite.setPosition(kMiddle);
                 clipped.setPosition({});
             }},
            {"scaled and added",
             [&] {
                 overlapped.setScale(1.5F);
                 faded.addChild(std::make_shared<Sprite>("avatar6.png")).setPosition(kMiddle - Point{40, 0});
             }},
        };
        const Rect surface{{}, {640, 1136}};
        // The window shows the scene, and not the black of a surface that nothing was sent to.
        ASSERT_TRUE(
            std::ranges::any_of(director.view()->capture().pixels, [](auto value) { return value % 255; }));
        for (const Case& test : cases) {
            SCOPED_TRACE(test.change);
            test.make();
            stage.step();
            ASSERT_TRUE(director.draw());
            float drawn = 0;
            // Adds the areas up, so any overlap between them counts twice against the limit.
            for (const Rect& area : director.drawnAreas()) drawn += area.size.width * area.size.height;
            if (host.keeps) {
                // An eighth of 640 by 1136 is 90,880 pixels.
                EXPECT_LT(drawn, surface.size.width * surface.size.height / 8);
            }
            // What the window shows, to which only the parts drawn were sent.
            director.view()->present(director.drawnAreas());
            const Image part = director.view()->capture();
            // The same scene at the same moment, so the two captures may differ only if drawing in
            // parts left something out or stale.
            director.drawWhole();
            director.view()->present(director.drawnAreas());
            EXPECT_TRUE(part.pixels == director.view()->capture().pixels);
        }
    }
}

/// Draws nothing to be seen. Once armed, its next drawing overwrites the pixels that the renderer kept, and
/// those of some textures, as a host that lost them leaves them.
class Loss : public Node {
public:
    // A node without a size would have no area to be drawn again.
    Loss() { setContentSize({8, 8}); }
    void arm(std::vector<Texture*> textures) {
        lost_ = std::move(textures);
        armed_ = true;
        // Without this the frame would find nothing new, and draw() would not be reached.
        changed();
    }

private:
    // Replaces the whole kept picture, so whatever is not drawn again afterwards stands out in the
    // capture.
    static constexpr SDL_Color kLost{255, 0, 255, 255};

    void draw(Canvas& canvas) override {
        canvas.drawQuad({{}, contentSize()}, {}, kBlack.withAlpha(0));
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
        // Only in the pass that draws, into the kept pixels.
        if (!armed_ || !renderer || !SDL_GetRenderTarget(renderer)) return;
        // Cleared before the damage is done, so that the drawing which repairs it does not cause
        // it again.
        armed_ = false;
        // The canvas may still hold quads for this target. Sent after the clear, they would put
        // back some of what is meant to be lost.
        canvas.flush();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, kLost.r, kLost.g, kLost.b, kLost.a);
        SDL_RenderClear(renderer);
        for (Texture* texture : lost_) {
            int width = 0;
            int height = 0;
            // The size is asked for because the whole texture is overwritten, including a glyph
            // page of which the scene shows only two digits.
            SDL_QueryTexture(texture->native(), nullptr, nullptr, &width, &height);
            const Image lost = Image::filled(width, height, 255);
            SDL_UpdateTexture(texture->native(), nullptr, lost.pixels.data(), lost.bytesPerRow());
        }
    }

    std::vector<Texture*> lost_;
    bool armed_ = false;
};

/// Stops and starts the frame loop, as the game does.
struct Watched : Application {
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool launch() override { return true; }
    // Counted as well as acted on, so that a test can tell one call from two.
    void enterBackground() override {
        ++backgrounds;
        Director::getInstance().stopLoop();
    }
    void enterForeground() override {
        ++foregrounds;
        Director::getInstance().startLoop();
    }

    int backgrounds = 0;
    int foregrounds = 0;
};

// Carries the id of the open view's window, so a view must be open when this is called.
SDL_Event windowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(kind);
    event.window.windowID = Director::getInstance().view()->windowId();
    return event;
}

SDL_Event event(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

/// Through the host's queue, as the loop takes them.
void pass(WindowWatch& watch, const std::vector<SDL_Event>& events) {
    // SDL answers 1 only if the event was queued; a filtered one gives 0, and a failure is
    // negative.
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Empties the queue, so events that SDL added by itself are handled here too and none is left
    // for the next call.
    for (SDL_Event event; SDL_PollEvent(&event);) watch.handle(event);
}

TEST_F(FrameLoop, AfterTheHostLostWhatWasDrawnTheNextFrameIsWholeAndLooksAsAFreshOne) {
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    const Host hosts[] = {
        kReadBack,
        kTexturedSurface,
    };
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.name);
        stage.restart();
        const OnHost on(host);
        Director& director = stage.director();
        ASSERT_NO_THROW(openViewOn(host));
        struct Case {
            const char* loss;
            std::vector<SDL_Event> events;
            bool losesTextures = false;
        };
        // The SDL events say how much is gone. After a reset of the targets, ordinary textures are
        // still there; after a reset of the device, they have to be made again too.
        const Case cases[] = {
            {"the render targets were reset", {event(SDL_RENDER_TARGETS_RESET)}},
            {"the graphics device was reset", {event(SDL_RENDER_DEVICE_RESET)}, true},
            {"the application came back to the foreground",
             {event(SDL_APP_WILLENTERBACKGROUND), event(SDL_APP_DIDENTERFOREGROUND)}},
            {"the window was restored",
             {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)}},
        };
        Watched application;
        WindowWatch watch(application);
        StillScene still(stage);
        Loss& loss = still.add<Loss>();
        loss.setPosition(kMiddle);
        const auto font = trueTypeFont("fonts/SourceHanSans-Normal.otf", 20);
        // Where nothing covers it, as the painted glyphs that it shows must be taken up again too.
        still.add<Label>(font, LabelStyle{}, "12").setPosition({120, 200});
        for (const Case& test : cases) {
            SCOPED_TRACE(test.loss);
            // The picture to return to, taken before anything is lost.
            director.drawWhole();
            director.view()->present(director.drawnAreas());
            const Image fresh = director.view()->capture();

            std::vector<Texture*> textures;
            if (test.losesTextures) {
                // Begun only because looking up a glyph needs a canvas.
                Canvas& canvas = director.view()->beginFrame(director.visibleArea());
                // One texture that came from a file and one that was painted here, since the two
                // have to be restored in different ways.
                textures = {FrameCache::getInstance().frame("avatar0.png")->region.texture,
                            font->glyph(U'1', canvas)->page.get()};
            }
            loss.arm(textures);
            stage.step();
            // This frame does the damage: the loss node asks for its own small area, and while
            // being drawn wipes everything that was kept.
            ASSERT_TRUE(director.draw());
            // Only the loss's own part was drawn, over what is now lost.
            ASSERT_LT(director.drawnAreas().front().size.width, 100);

            pass(watch, test.events);
            stage.step();
            ASSERT_TRUE(director.draw());
            // One area covering the phone's screen; drawing only what the scene says has changed
            // would leave the wiped pixels around it.
            EXPECT_EQ(director.drawnAreas(), (std::vector<Rect>{{{}, support::Stage::kPhone}}));
            director.view()->present(director.drawnAreas());
            EXPECT_TRUE(director.view()->capture().pixels == fresh.pixels);
        }
    }
}

TEST_F(FrameLoop, AGameThatNobodyCanSeeGoesToTheBackgroundWithItsMusicPausedUntilItIsSeenAgain) {
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    director.setViewOptions({.kind = ViewOptions::Kind::Offscreen});
    director.openView("Unseen");
    SDL_Event elsewhere = windowEvent(SDL_WINDOWEVENT_HIDDEN);
    // Makes it an event of some other window, which must not count for this one.
    ++elsewhere.window.windowID;
    struct Case {
        const char* way;
        std::vector<SDL_Event> away;
        std::vector<SDL_Event> back;
        bool unseen = true;
    };
    const Case cases[] = {
        // A desktop that hides a window without minimising it, or whose shell does not say.
        {"hidden", {windowEvent(SDL_WINDOWEVENT_HIDDEN)}, {windowEvent(SDL_WINDOWEVENT_SHOWN)}},
        {"minimised and unmapped",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN)},
         {windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_RESTORED)}},
        {"minimised", {windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {windowEvent(SDL_WINDOWEVENT_MAXIMIZED)}},
        {"sent away by the phone", {event(SDL_APP_WILLENTERBACKGROUND)}, {event(SDL_APP_DIDENTERFOREGROUND)}},
        {"sent away while hidden",
         {windowEvent(SDL_WINDOWEVENT_HIDDEN), event(SDL_APP_WILLENTERBACKGROUND)},
         {event(SDL_APP_DIDENTERFOREGROUND), windowEvent(SDL_WINDOWEVENT_SHOWN)}},
        // Seen, but not where the player looks.
        {"without the focus",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         false},
        {"another window hidden", {elsewhere}, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.way);
        // A new application and watch for each case, so the counts start at zero.
        Watched application;
        WindowWatch watch(application);
        pass(watch, test.away);
        EXPECT_EQ(watch.inBackground(), test.unseen);
        // Once, even where two events tell of the same absence, as when a window is both minimised
        // and unmapped.
        EXPECT_EQ(application.backgrounds, test.unseen ? 1 : 0);
        EXPECT_EQ(SoundDevice::getInstance().isMusicPaused(), test.unseen);

        pass(watch, test.back);
        EXPECT_FALSE(watch.inBackground());
        // Each trip to the background is matched by one return; where there was none, both are
        // zero.
        EXPECT_EQ(application.foregrounds, application.backgrounds);
        EXPECT_FALSE(SoundDevice::getInstance().isMusicPaused());
    }
}

/// Two buttons that pulse at every frame over still pictures, and whatever a frame does to the scene besides.
struct PulsingScene {
    explicit PulsingScene(support::Stage& stage) : scene(stage.show<Node>()) {
        ground.setPosition(kMiddle);
        // Three times as large, so that it forms the ground under the button and its neighbours.
        ground.setScale(3);
        below.setPosition(kMiddle + Point{10, 0});
        pulsing.setPosition(kMiddle);
        const Size side = pulsing.contentSize();
        // A child, so it grows with the button and must be drawn again with it, not kept as part
        // of what lies behind.
        Node& inner = pulsing.addChild(std::make_shared<Sprite>("avatar5.png"));
        inner.setPosition({side.width / 2, side.height / 2});
        inner.setScale(0.5F);
        // Centred on the button's right edge, so it covers part of what pulses and has to be drawn
        // over it each time.
        above.setPosition(kMiddle + Point{0.5F * side.width, 0});
        far.setPosition({120, 200});
        speck.setScale(0.06F);
        // With w the button's width, its left edge moves between 0.5 w at a pulse of 1 and 0.625 w
        // at 1.25. At 0.58 w the speck is in the open at the smallest pulse and covered at the
        // largest.
        speck.setPosition(kMiddle - Point{0.58F * side.width, 0});
    }

    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        return scene.addChild(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// What the frame of that number changes.
    void change(int frame) {
        // Runs from 1 to 1.25 in steps of 0.05 and then jumps back: frame 5 gives 1.25 and frame 6
        // gives 1 again. The shrinking uncovers what lay behind.
        const float pulse = 1 + 0.05F * static_cast<float>(frame % 6);
        pulsing.setScale(pulse);
        // Moves against the other one, shrinking from 1 to 0.75, so one button uncovers its
        // surroundings while the other covers them.
        far.setScale(2 - pulse);
        // On these frames something under, over or inside a button changes as well, and a backdrop
        // kept from earlier frames would then be out of date. The frames between them can use what
        // was kept.
        switch (frame) {
            case 8: below.setFrame("avatar3.png"); break;
            case 11: above.setPosition(kMiddle + Point{30, 35}); break;
            // Between the edges of the smallest and the largest pulse, while the pulse is small; it is seen
            // there again once the pulse shrinks back.
            case 13: speck.removeFromParent(); break;
            case 20: below.setVisible(false); break;
            // At -1 it goes beneath the nodes of the default order, so it belongs to the backdrop
            // although it was added last.
            case 22: scene.addChild(std::make_shared<Sprite>("avatar6.png"), -1).setPosition(kMiddle); break;
            // Changes the button's content and not what lies behind it.
            case 25: pulsing.children().front()->setRotation(30); break;
            case 27: ground.removeFromParent(); break;
            // The button leaves its place, so a backdrop kept for the old place does not fit the
            // new one.
            case 28: far.setPosition({140, 200}); break;
            default: break;
        }
    }

    Node& scene;
    // The order of these members is the order in which they are added, and so decides which covers
    // which: ground, below and speck come before the pulsing button, and above comes after it.
    Sprite& ground = add<Sprite>("avatar0.png");
    Sprite& below = add<Sprite>("avatar1.png");
    Sprite& speck = add<Sprite>("avatar3.png");
    Sprite& pulsing = add<Sprite>("avatar2.png");
    Sprite& above = add<Sprite>("avatar4.png");
    Sprite& far = add<Sprite>("avatar7.png");
};

TEST_F(FrameLoop, AFrameDrawnOverTheKeptBackdropsOfPulsingButtonsLooksAsTheSameFrameDrawnWhole) {
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    constexpr int kFrames = 30;
    for (const Host& host : {kReadBack, kTexturedSurface}) {
        SCOPED_TRACE(host.name);
        // Each frame's picture, drawn in parts over what was kept, and then drawn whole.
        std::vector<Image> seen[2];
        for (const bool whole : {false, true}) {
            // Both runs begin with a new view and the same scene, so that frame n of one can be
            // compared with frame n of the other.
            stage.restart();
            const OnHost on(host);
            Director& director = stage.director();
            ASSERT_NO_THROW(openViewOn(host));
            PulsingScene pulsing(stage);
            // The same start for both runs; the ways of drawing part only in the loop.
            director.drawWhole();
            director.view()->present(director.drawnAreas());
            for (int frame = 0; frame < kFrames; ++frame) {
                pulsing.change(frame);
                stage.step();
                // A conditional needs one type for both branches, so the answer of draw() is cast
                // away.
                whole ? director.drawWhole() : static_cast<void>(director.draw());
                director.view()->present(director.drawnAreas());
                seen[whole].push_back(director.view()->capture());
            }
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_TRUE(seen[0][frame].pixels == seen[1][frame].pixels);
        }
    }
}

TEST_F(FrameLoop, AGraphicsLibraryThatDrawsOnTheProcessorForPartsReadBackDrawsOnOneThreadUnlessTheUserChose) {
    [[maybe_unused]] const support::DriverAllocationsKept driver;
    // Read by Mesa's software rasteriser; 0 makes it draw on the calling thread.
    constexpr const char* kThreads = "LP_NUM_THREADS";
    struct Case {
        const char* name;
        // Null stands for a variable that is not set.
        const char* chosen;
        bool drawsOnlyChanges;
    };
    const Case cases[] = {
        {"chosen by nobody", nullptr, true},
        {"chosen by the user", "3", true},
        {"each frame drawn whole", nullptr, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Before the view is opened, as the thread count is settled by then.
        test.chosen ? setenv(kThreads, test.chosen, 1) : unsetenv(kThreads);
        stage.restart();
        Director& director = stage.director();
        director.setViewOptions({.kind = ViewOptions::Kind::Offscreen,
                                 .screenSize = support::Stage::kPhone,
                                 .drawsOnlyChanges = test.drawsOnlyChanges});
        ASSERT_NO_THROW(director.openView("Threads"));
        const char* threads = std::getenv(kThreads);
        const bool readsBack = director.view()->sendsParts();
        // The user's number stays. Otherwise "0" is expected only if this view really sends parts,
        // which depends on the machine, and the variable stays unset if not.
        const std::string expected = test.chosen ? test.chosen : readsBack ? "0" : "";
        EXPECT_EQ(threads ? threads : "", expected);
        // The window shows the scene all the same.
        StillScene still(stage);
        director.drawWhole();
        director.view()->present(director.drawnAreas());
        EXPECT_TRUE(
            std::ranges::any_of(director.view()->capture().pixels, [](auto value) { return value % 255; }));
    }
    // The environment belongs to the whole process, so later tests would inherit the last value.
    unsetenv(kThreads);
}

TEST_F(FrameLoop, ANewSceneIsFirstDrawnWithItsPicturesAndNoFrameWaitsForThem) {
    // The host's patience, which a held picture outlasts however fast the machine is.
    director.setTexturePatience(Director::kTexturePatience);
    HeldPicture held;
    held.showInNewScene(stage);
    EXPECT_FALSE(director.draw()) << "while its picture is on its way";
    // Nothing will announce the picture's arrival to a sleeping loop, so it must not sleep.
    EXPECT_EQ(director.secondsToNextFrame(), 0) << "it tries again on the next frame";
    EXPECT_FALSE(drawsNextFrame());

    held.let();
    // The picture comes on another thread: the next frame waits for it.
    director.setTexturePatience(Canvas::kFullPatience);
    EXPECT_TRUE(drawsNextFrame());
    EXPECT_TRUE(isLit(director.view()->capture(), kMiddle)) << "the first frame drawn shows it";

    director.setTexturePatience(Director::kTexturePatience);
    HeldPicture lost;
    lost.showInNewScene(stage);
    // The clock of the second picture starts here: half a second later the scene is still held
    // back, and after 0.5 + 0.6 = 1.1 seconds it is drawn without the picture.
    EXPECT_FALSE(director.draw());
    stage.step(0.5);
    EXPECT_FALSE(director.draw());
    stage.step(0.6);
    EXPECT_TRUE(director.draw()) << "a picture that never comes holds the scene back for a second at most";
    // Drawn without its picture, the sprite leaves the middle black.
    EXPECT_FALSE(isLit(director.view()->capture(), kMiddle));
}

TEST_F(FrameLoop, TheLoopRunsEveryFrameWhileSomethingMovesAndOtherwiseSleepsUntilTheNextTimer) {
    Node& node = stage.show<Node>();
    node.after(5, [] {});
    EXPECT_EQ(director.secondsToNextFrame(), 0) << "a new action begins on the next frame";
    // The frame that begins the timer already counts towards it, so one frame's time is gone from
    // the five seconds.
    EXPECT_NEAR(waitAfterAFrame().value(), 5 - stage.frameSeconds, 1e-6);

    node.run(repeatForever(sequence({delay(1), moveBy(1, {10, 0})})));
    // The nearer of the two wins: the delay of one second, not the timer that still has almost
    // five.
    EXPECT_NEAR(waitAfterAFrame().value(), 1 - stage.frameSeconds, 1e-6);
    stage.step(1);
    // With f for a frame, 1 + 2f seconds have passed on this action, so the delay is over and the
    // move has begun.
    EXPECT_EQ(waitAfterAFrame(), 0) << "while it moves";
    stage.step(1);
    // Now 2 + 3f have passed. A round takes 2, so the second round's delay has used 3f; time left
    // over from the first round must be carried into it.
    EXPECT_NEAR(waitAfterAFrame().value(), 1 - 3 * stage.frameSeconds, 1e-6) << "on its next round";

    // Ends the five-second timer as well, or the last check below would still find something to
    // wait for.
    node.stopAllActions();
    node.everyFrame([](float) {});
    EXPECT_EQ(waitAfterAFrame(), 0);
    node.everyFrame(nullptr);
    EXPECT_EQ(waitAfterAFrame(), std::nullopt);
}

TEST_F(FrameLoop, ATimerFarAheadFiresOnTimeAfterTheLoopHasSleptUntilIt) {
    Node& node = stage.show<Node>();
    int fired = 0;
    node.after(60, [&] { ++fired; });
    // One frame and then the rest, 60 seconds in all: a wait rounded down would wake the loop just
    // too early and the timer would not fire.
    stage.step(waitAfterAFrame().value());
    EXPECT_EQ(fired, 1);
}

TEST_F(FrameLoop, AFrameAnimationWakesTheLoopOnlyForItsNextPicture) {
    Sprite& sprite = stage.show<Node>().addChild(std::make_shared<Sprite>("spin0.png"));
    sprite.run(repeatForever(animate({"spin0.png", "spin1.png"}, 0.25)));
    stage.capture();  // Its pictures have come.
    // Between two pictures nothing moves, so the loop may sleep for what is left of the quarter of
    // a second, unlike during a move.
    EXPECT_NEAR(waitAfterAFrame().value(), 0.25 - stage.frameSeconds, 1e-6);
    EXPECT_EQ(sprite.frameName(), "spin0.png");
}

TEST_F(FrameLoop, APostFromAnotherThreadWakesTheHost) {
    // Atomic, as the wake-up runs on the thread that posts.
    std::atomic<int> wakeUps = 0;
    MainThread::getInstance().setWakeUp([&] { ++wakeUps; });
    std::thread([] { MainThread::getInstance().handle().post([] {}); }).join();
    // The function refers to a local variable, so it must be taken away before the test ends. The
    // post after it is not counted.
    MainThread::getInstance().setWakeUp(nullptr);
    MainThread::getInstance().post([] {});
    EXPECT_EQ(wakeUps, 1);
}

}  // namespace
}  // namespace engine
