#include "engine/nodes/radial_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5F, 0.5F};
/// Within an eighth of a turn the rim of a square is straight.
constexpr int kEighths = 8;

/// Where the clock hand meets the rim of the unit square.
Point rimAt(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Point hand{std::sin(angle), std::cos(angle)};
    return kCentre + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void RadialTimer::setPercent(float percent) {
    change(percent_, std::clamp(percent, 0.0F, 100.0F));
}

void RadialTimer::draw(Canvas& canvas) {
    if (!frame()) return;
    const auto corner = [this](Point at) {
        return Canvas::Corner{{at.x * contentSize().width, at.y * contentSize().height},
                              frame()->region.at(at)};
    };
    const float end = percent_ / 100;
    for (int eighth = 0; eighth < end * kEighths; ++eighth) {
        const float from = static_cast<float>(eighth) / kEighths;
        const float to = std::min(from + 1.0F / kEighths, end);
        canvas.drawTriangle({corner(kCentre), corner(rimAt(from)), corner(rimAt(to))},
                            *frame()->region.texture);
    }
}

}  // namespace engine
