/*
 * Launches an application in a window and keeps it running, one pass at a time: a frame if the
 * loop runs, a wait, then the queued events, until the director is asked to quit. Events go to the
 * window watch first, and those it leaves become touches, keys and text for the director's input.
 * Other threads reach the loop through an atomic flag and through posts to the main thread, which
 * push an SDL event to end its sleep. The view options must be set before the launch, and a view
 * must exist after it.
 */
#include "engine/window/main_loop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

#include "base/format.h"
#include "base/log.h"
#include "engine/events/main_thread.h"
#include "engine/scene/director.h"
#include "engine/window/window_watch.h"

namespace engine {
namespace {

// Pacing only: it must not jump when the wall clock is set.
using Pace = std::chrono::steady_clock;

/// By a closer, from any thread.
std::atomic<bool> closeAsked = false;

// Ctrl+V and Shift+Insert both paste, with the modifier on either side of the keyboard; without it
// they are Other, and typed characters arrive separately as SDL_TEXTINPUT.
Key keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_v: return key.mod & KMOD_CTRL ? Key::Paste : Key::Other;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? Key::Paste : Key::Other;
        default: return Key::Other;
    }
}

/// Runs frames at the director's pace while anything moves, and otherwise sleeps until an event, an answer
/// from another thread or the next timer: a frame that would look like the last one is neither drawn nor
/// presented.
class MainLoop {
public:
    // The registered event type matches no input case below, so its event serves to end the wait.
    // Pushing an SDL event is allowed from any thread.
    explicit MainLoop(Application& application) : watch_(application) {
        const Uint32 wakeUp = SDL_RegisterEvents(1);
        MainThread::getInstance().setWakeUp([wakeUp] {
            SDL_Event event{};
            event.type = wakeUp;
            SDL_PushEvent(&event);
        });
    }
    // MainThread is shared and outlives this loop, so the wake-up must not stay behind.
    ~MainLoop() { MainThread::getInstance().setWakeUp(nullptr); }
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    void run() {
        while (!director_.isQuitRequested()) {
            if (director_.isLoopRunning()) runFrame();
            waitForNextFrame();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (closeAsked) director_.quit();
        }
    }

private:
    void runFrame() {
        director_.update();
        if (!director_.draw()) return;
        director_.view()->present(director_.drawnAreas());
        if (director_.showsStatistics()) countFrame();
    }

    void waitForNextFrame() {
        const std::chrono::duration<double> interval(director_.frameInterval());
        // With 20 ms between frames, a pass that took 5 ms leaves 15 ms to sleep, while one that
        // took 50 ms makes the next frame due now, so missed frames are not caught up. The cast
        // gives both times the one type that std::max needs.
        nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Pace::duration>(interval), Pace::now());
        const std::optional<double> idle =
            director_.isLoopRunning() ? director_.secondsToNextFrame() : std::nullopt;
        // An empty value also differs from 0.0, so a stopped loop, or one with no timer, waits for
        // an event without limit.
        if (idle != 0.0) waitForEvent(idle);
        // Also after an event, so that input never drives the frames faster than the pace.
        std::this_thread::sleep_until(nextFrame_);
    }

    /// Nothing means for ever.
    static void waitForEvent(std::optional<double> seconds) {
        if (!seconds) {
            // Null leaves the event in the queue, for the poll in run to fetch.
            SDL_WaitEvent(nullptr);
            return;
        }
        // Rounded up, since a timer that wakes the loop early would keep it spinning until its time.
        const double milliseconds = std::ceil(*seconds * 1000);
        // In milliseconds, about 11 days: it keeps the cast within an int, and waking that early
        // costs just one more pass.
        constexpr double kLongestWait = 1e9;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(milliseconds, kLongestWait)));
    }

    void countFrame() {
        ++frames_;
        // The period ends at the first presented frame a second or more after the last count.
        if (Pace::now() - countedSince_ < std::chrono::seconds(1)) return;
        base::logDebug("frames", base::format("%d a second", std::exchange(frames_, 0)));
        countedSince_ = Pace::now();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            // Quitting works in the background too, where input is dropped.
            director_.quit();
        } else if (!watch_.handle(event) && !watch_.inBackground()) {
            handleInput(event);
        }
    }

    void handleInput(const SDL_Event& event) {
        InputRouter& input = director_.input();
        switch (event.type) {
            case SDL_MOUSEMOTION:
                // Kept because the wheel case below uses the last known position.
                pointer_ = director_.view()->toScene(event.motion.x, event.motion.y);
                input.touchMoved(pointer_);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEWHEEL: input.wheelTurned(pointer_, event.wheel.preciseY); break;
            case SDL_KEYDOWN: input.keyPressed(keyOf(event.key.keysym)); break;
            case SDL_KEYUP: input.keyReleased(keyOf(event.key.keysym)); break;
            case SDL_TEXTINPUT: input.textTyped(event.text.text); break;
            case SDL_TEXTEDITING: input.textComposed(event.edit.text); break;
            default: break;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        pointer_ = director_.view()->toScene(event.x, event.y);
        // A release counts wherever it happens, so a touch dragged out of the visible area still
        // ends; a press outside begins none. The input can therefore get an end without a
        // beginning.
        if (event.state == SDL_RELEASED) {
            director_.input().touchEnded(pointer_);
        } else if (director_.visibleArea().contains(pointer_)) {
            director_.input().touchBegan(pointer_);
        }
    }

    WindowWatch watch_;
    Director& director_ = Director::getInstance();
    Point pointer_;
    Pace::time_point nextFrame_ = Pace::now();
    Pace::time_point countedSince_ = Pace::now();
    int frames_ = 0;
};

}  // namespace

void runInWindow(Application& application, Size screenSize) {
    Director::getInstance().setViewOptions({.kind = ViewOptions::Kind::Window,
                                            .screenSize = screenSize,
                                            .attributes = application.surfaceAttributes(),
                                            .drawsOnlyChanges = true});
    // The loop uses the view without checking it for null.
    if (!application.launch() || !Director::getInstance().view())
        throw std::runtime_error("the launch failed");
    MainLoop(application).run();
}

std::function<void()> windowCloser() {
    return [mainThread = MainThread::getInstance().handle()] {
        // Set before the post, so that the loop it wakes already finds the flag.
        closeAsked = true;
        mainThread.post([] {});  // Wakes a loop that sleeps.
    };
}

}  // namespace engine
