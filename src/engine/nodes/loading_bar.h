#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

/// A bar that grows from its left end. Only the middle of its nine-slice picture stretches; since the bar
/// keeps its height, the three rows of slices are drawn as one.
class LoadingBar : public Sprite {
public:
    /// `middle` is the stretching part of the picture, in design units.
    LoadingBar(std::string_view frameName, const Rect& middle) : Sprite(frameName), middle_(middle) {}

    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    Rect middle_;
    float percent_ = 0;
};

}  // namespace engine
