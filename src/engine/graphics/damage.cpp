/*
 * Gathers the rectangles that changed into a few parts, then gives them out as whole-pixel areas
 * cut to the surface. A new rectangle goes to the back of the list and swallows each part that it
 * meets; when the parts are too many, the cheapest pair becomes one. Both merges work on the last
 * part, so whatever has just grown must stand there.
 */
#include "engine/graphics/damage.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Whole pixels, and the margin about them.
Rect outward(const Rect& area) {
    // An extent from 2.3 to 5.6 becomes 1 to 7.
    return Rect::between({std::floor(area.left()) - 1, std::floor(area.bottom()) - 1},
                         {std::ceil(area.right()) + 1, std::ceil(area.top()) + 1});
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

}  // namespace

void Damage::add(const Rect& pixels) {
    if (pixels.isEmpty()) return;
    parts_.push_back(pixels);
    mergeOverlapping();
    if (parts_.size() > kMostParts) mergeCheapestPair();
}

void Damage::mergeOverlapping() {
    // Only the newest part can overlap another; each merge may make it reach further.
    for (bool merged = true; merged;) {
        merged = false;
        Rect& newest = parts_.back();
        for (std::size_t index = 0; index + 1 < parts_.size(); ++index) {
            if (!outward(parts_[index]).overlaps(outward(newest))) continue;
            newest = newest.united(parts_[index]);
            parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(index));
            merged = true;
            // The erasure has moved the newest part, so `newest` no longer refers to it: the
            // search starts again with a fresh reference.
            break;
        }
    }
}

NearestPair nearestPair(const std::vector<Rect>& rects) {
    NearestPair nearest{.addedPixels = std::numeric_limits<float>::infinity()};
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            // Two squares of 10 by 10 with a gap of 5 between them add 150 - 100 - 100 = 50
            // pixels.
            const float added = areaOf(rects[a].united(rects[b])) - areaOf(rects[a]) - areaOf(rects[b]);
            if (added < nearest.addedPixels) nearest = {a, b, added};
        }
    }
    return nearest;
}

void Damage::mergeCheapestPair() {
    const auto [first, second, added] = nearestPair(parts_);
    parts_[first] = parts_[first].united(parts_[second]);
    // `second` is always the greater index, so erasing it leaves `first` in place.
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(second));
    std::swap(parts_[first], parts_.back());
    mergeOverlapping();
}

void Damage::takeAreas(const Rect& surface, std::vector<Rect>& areas) {
    areas.clear();
    for (const Rect& part : parts_) {
        // The parts were kept apart with this same margin, so the areas do not overlap, as the
        // canvas requires.
        const Rect area = outward(part).intersected(surface);
        if (!area.isEmpty()) areas.push_back(area);
    }
    parts_.clear();
}

}  // namespace engine
