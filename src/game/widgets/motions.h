#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

// The few ways in which things move.

namespace sanvoria {

inline constexpr double kPopSeconds = 0.5;

/// Grows the node from nothing to that scale, with a bounce; then calls `then`, if given.
void popIn(engine::Node& node, float scale = 1, std::function<void()> then = {});

/// Shrinks to nothing while fading.
engine::Action shrinkAway();

/// The frames `pattern` 0 to `count` - 1, for ever.
engine::Action loopFrames(std::string_view pattern, int count, double secondsPerFrame);

/// The up and down of a pointing cursor, for ever.
engine::Action bob();

}  // namespace sanvoria
