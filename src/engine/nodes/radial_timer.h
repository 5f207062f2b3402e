#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

/// Shows a growing sector of its picture, clockwise from twelve o'clock.
class RadialTimer : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    float percent_ = 0;
};

}  // namespace engine
