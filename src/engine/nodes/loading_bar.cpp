/*
 * Draws the picture as three slices side by side, the left cap, the middle and the right cap, each
 * pairing a strip of the texture with a strip of the filled width.
 */
#include "engine/nodes/loading_bar.h"

#include <algorithm>
#include <array>

#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    change(percent_, std::clamp(percent, 0.0F, 100.0F));
}

void LoadingBar::draw(Canvas& canvas) {
    if (!frame() || percent_ == 0) return;
    const auto [whole, height] = contentSize();
    const float width = whole * percent_ / 100;
    const float leftCap = middle_.left();
    const float rightCap = std::max(whole - middle_.right(), 0.0F);
    // Shrinks the caps while the bar is too short for both. With caps of 10 and a whole of 100, 10
    // percent is 10 wide: the factor is 0.5, the caps take 5 each and the middle vanishes. From 20
    // percent on they have full size.
    const float squeeze = std::min(width / (leftCap + rightCap), 1.0F);

    const std::array<float, 4> cuts{0, leftCap / whole, 1 - rightCap / whole, 1};
    const std::array<float, 4> edges{0, leftCap * squeeze, width - rightCap * squeeze, width};
    const TextureRegion& region = frame()->region;
    for (std::size_t slice = 0; slice + 1 < cuts.size(); ++slice) {
        canvas.drawQuad({{edges[slice], 0}, {edges[slice + 1] - edges[slice], height}},
                        {region.texture, region.at({cuts[slice], 1}), region.at({cuts[slice + 1], 0})});
    }
}

}  // namespace engine
