#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// A change over time, as a value: `Node::run` starts a copy, so one action can serve many nodes.
struct Action {
    /// One run of an action on a node.
    struct Run {
        Node& node;
        bool stopped = false;
    };
    /// Brings the node to where it stands that many seconds into the action, and returns the time into the
    /// action of its next change: the same time while it changes all along, the end of a wait while it waits.
    /// The last call passes the duration.
    using Step = std::function<double(double)>;

    double duration = 0;
    std::function<Step(Run&)> begin;
};

Action moveBy(double seconds, Point distance);
Action scaleTo(double seconds, float x, float y);
Action scaleTo(double seconds, float scale);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action delay(double seconds);
Action call(std::function<void()> function);
/// Shows the frames in turn; for sprites only.
Action animate(std::vector<std::string> frames, double secondsPerFrame);

/// Overshoots the end, then settles on it.
Action easeBackOut(Action action);
/// Draws back from the start, then rushes to the end.
Action easeBackIn(Action action);
/// The opposite of a `moveBy`.
Action reverse(Action move);

Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> actions);
/// The action must take time.
Action repeatForever(Action action);

}  // namespace engine
