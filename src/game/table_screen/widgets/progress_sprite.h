#pragma once

#include "engine/nodes/radial_timer.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// A countdown: a ring that fills around the seconds left. It only shows time; owners run their own timers.
class ProgressSprite : public Widget {
public:
    ProgressSprite();

    /// Starts counting down from that many seconds.
    void setTarget(int seconds);
    /// Counts on as if that many had passed.
    void setProgress(float seconds) { elapsed = seconds; }
    float secondsLeft() const { return static_cast<float>(target) - elapsed; }

    float elapsed = 0;
    int target = 0;

private:
    void update(float seconds);

    engine::RadialTimer* ring_;
    engine::Label* numberLabel_;
};

}  // namespace sanvoria
