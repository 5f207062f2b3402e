/*
 * Builds actions as values that hold a duration and a `begin` function; each `begin` returns a
 * step with the state of one run. Changes of position, scale and opacity go through `tween`,
 * easing and reversal wrap an action in `warped`, and sequences and repeats share `chain`. Steps
 * report when they next change something, and the combining actions pass that on. A step refers to
 * its `Run` or node, which must outlive it.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nodes/sprite.h"

namespace engine {
namespace {

using Run = Action::Run;
using Step = Action::Step;

/// An action whose step takes the fraction of the way done, which easing may push beyond 0 and 1.
template <class Begin>
Action tween(double seconds, Begin begin) {
    return {seconds, [=](Run& run) -> Step {
                // Calling `begin` here, at the start of the run, makes the change set out from the
                // node's state at that time, not from when the action was built.
                return [seconds, step = begin(run.node)](double time) mutable {
                    // An action of no length goes straight to its end, without dividing by zero.
                    step(seconds > 0 ? static_cast<float>(time / seconds) : 1.0F);
                    return time;
                };
            }};
}

Action fadeTo(double seconds, float target) {
    return tween(seconds, [=](Node& node) {
        return [&node, target, start = node.opacity()](float done) {
            node.setOpacity(std::lerp(start, target, done));
        };
    });
}

/// Runs the action on a clock of its own; `warp` maps fractions of its duration.
Action warped(Action action, double (*warp)(double)) {
    return {action.duration, [=](Run& run) -> Step {
                return [warp, length = action.duration, step = action.begin(run)](double time) {
                    step(length * warp(time < length ? time / length : 1));
                    // The inner step's answer is on the warped clock and would mislead the caller,
                    // so this asks to be stepped all along.
                    return time;
                };
            }};
}

// Falls below 0 before it rises to 1: at 0.5 it gives 0.25 * (0.5 - 0.851), about -0.09.
// `easeBackOut` mirrors it, and so stands at about 1.09 halfway.
double drawBack(double done) {
    constexpr double kOvershoot = 1.70158;  // A tenth of the way.
    return done * done * (done + kOvershoot * (done - 1));
}

constexpr double kNever = std::numeric_limits<double>::infinity();

/// Runs actions one after another; `next` gives each in turn, and null at the end.
template <class Next>
Step chain(Run& run, Next next) {
    // Taken before `next` is copied into the step, so that the copy carries on with the second
    // action instead of giving the first again.
    const Action* first = next();
    return [&run, next, current = first, step = Step(), start = 0.0](double time) mutable {
        // One call may pass several parts. With parts of 1 and 2 seconds, a call at 1.5 finishes
        // the first, begins the second and steps it to 0.5, so no time is lost in between. A
        // function called on the way may stop the run, after which no further part begins.
        while (current && !run.stopped) {
            if (!step) step = current->begin(run);
            const double end = start + current->duration;
            if (time < end) return start + step(time - start);
            // Each part gets its full duration once, however late the call, so it ends exactly on
            // its target.
            step(current->duration);
            step = nullptr;
            start = end;
            current = next();
        }
        return kNever;
    };
}

}  // namespace

Action moveBy(double seconds, Point distance) {
    // In increments, so that moves which overlap add up.
    return tween(seconds, [=](Node& node) {
        // `before` is the fraction already applied: going from 0.25 to 0.6 adds 35% of the
        // distance. When easing turns back, the increment is negative.
        return [&node, distance, before = 0.0F](float done) mutable {
            node.setPosition(node.position() + distance * (done - std::exchange(before, done)));
        };
    });
}

Action scaleTo(double seconds, float x, float y) {
    return tween(seconds, [=](Node& node) {
        return [&node, x, y, start = node.scale()](float done) {
            node.setScale(std::lerp(start.x, x, done), std::lerp(start.y, y, done));
        };
    });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 1);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action delay(double seconds) {
    // Answers with the end of the wait, so nothing needs to step it before then.
    return {seconds, [seconds](Run&) -> Step { return [seconds](double) { return seconds; }; }};
}

Action call(std::function<void()> function) {
    return {0, [function = std::move(function)](Run&) -> Step {
                return [function](double) {
                    function();
                    return 0.0;
                };
            }};
}

Action animate(std::vector<std::string> frames, double secondsPerFrame) {
    std::vector<Action> steps;
    for (std::string& frame : frames) {
        steps.push_back({secondsPerFrame, [frame = std::move(frame), secondsPerFrame](Run& run) -> Step {
                             // The frame changes when its turn begins; the step only waits. A node
                             // that is not a `Sprite` makes the cast throw.
                             dynamic_cast<Sprite&>(run.node).setFrame(frame);
                             return [secondsPerFrame](double) { return secondsPerFrame; };
                         }});
    }
    return sequence(std::move(steps));
}

Action easeBackOut(Action action) {
    return warped(std::move(action), [](double done) { return 1 - drawBack(1 - done); });
}

Action easeBackIn(Action action) {
    return warped(std::move(action), drawBack);
}

Action reverse(Action move) {
    // Negative fractions make `moveBy` go the other way: halfway through a move by 100, the node
    // stands at -50.
    return warped(std::move(move), [](double done) { return -done; });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration;
    // Copies of the action share the list, which also keeps the pointers given to `chain` valid.
    // The index belongs to the single run.
    return {duration, [parts = std::make_shared<const std::vector<Action>>(std::move(actions))](Run& run) {
                return chain(run, [parts, index = std::size_t{0}]() mutable {
                    return index < parts->size() ? &(*parts)[index++] : nullptr;
                });
            }};
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    // Without the wrapping, a `call` would fire again at every step, and a finished delay would
    // keep answering with a time that has passed.
    for (Action& action : actions) {
        duration = std::max(duration, action.duration);
        action = sequence({action});  // Which falls silent once it has ended.
    }
    return {duration, [actions = std::move(actions)](Run& run) -> Step {
                std::vector<Step> steps;
                for (const Action& action : actions) steps.push_back(action.begin(run));
                return [steps = std::move(steps)](double time) {
                    double next = kNever;
                    for (const Step& step : steps) next = std::min(next, step(time));
                    return next;
                };
            }};
}

Action repeatForever(Action action) {
    // With no duration, `chain` would go round forever within one step, so such an action is
    // returned as it is and runs once.
    if (action.duration <= 0) return action;
    return {kNever, [body = std::make_shared<const Action>(std::move(action))](Run& run) {
                return chain(run, [body] { return body.get(); });
            }};
}

}  // namespace engine
