#pragma once

#include <functional>
#include <utility>

#include "engine/nodes/radial_timer.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// A countdown: a ring that fills around the seconds left. What must happen when the time is up strikes by
/// it, so that it keeps to whatever time the owner moves the countdown on to.
class ProgressSprite : public Widget {
public:
    ProgressSprite();

    /// Starts counting down from that many seconds.
    void setTarget(int seconds);
    /// Counts on as if that many had passed. A second or more given back after the strike lets it strike
    /// again.
    void setProgress(float seconds);
    float secondsLeft() const { return static_cast<float>(target) - elapsed; }
    /// Runs in the first frame that has no time left. It goes with the countdown.
    void whenRunOut(std::function<void()> strike) { strike_ = std::move(strike); }

    float elapsed = 0;
    int target = 0;

private:
    void update(float seconds);

    std::function<void()> strike_;
    bool hasStruck_ = false;
    engine::RadialTimer* ring_;
    engine::Label* numberLabel_;
};

}  // namespace sanvoria
