#include "engine/graphics/damage.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Whole pixels, and the margin about them.
Rect outward(const Rect& area) {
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
            break;
        }
    }
}

void Damage::mergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    float leastAdded = std::numeric_limits<float>::infinity();
    for (std::size_t a = 0; a < parts_.size(); ++a) {
        for (std::size_t b = a + 1; b < parts_.size(); ++b) {
            const float added = areaOf(parts_[a].united(parts_[b])) - areaOf(parts_[a]) - areaOf(parts_[b]);
            if (added < leastAdded) {
                leastAdded = added;
                first = a;
                second = b;
            }
        }
    }
    parts_[first] = parts_[first].united(parts_[second]);
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(second));
    std::swap(parts_[first], parts_.back());
    mergeOverlapping();
}

void Damage::takeAreas(const Rect& surface, std::vector<Rect>& areas) {
    areas.clear();
    for (const Rect& part : parts_) {
        const Rect area = outward(part).intersected(surface);
        if (!area.isEmpty()) areas.push_back(area);
    }
    parts_.clear();
}

}  // namespace engine
