#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Two of several rectangles, and how many pixels their common box adds to what the two cover.
struct NearestPair {
    std::size_t first = 0;
    std::size_t second = 1;
    float addedPixels = 0;
};

/// Of at least two rectangles, the two whose common box adds the fewest pixels.
NearestPair nearestPair(const std::vector<Rect>& rects);

/// The parts of the surface that a frame must draw again: a few rectangles of pixels, each around changes
/// that lie together, so that two small changes far apart do not draw all that lies between them.
class Damage {
public:
    void add(const Rect& pixels);
    bool isEmpty() const { return parts_.empty(); }
    void clear() { parts_.clear(); }

    /// In whole pixels within the surface, with one more about each for what smoothing spreads. Into a
    /// vector that is kept, so that a frame need not allocate.
    void takeAreas(const Rect& surface, std::vector<Rect>& areas);

private:
    /// Beyond this many, the two whose box adds the least are drawn as one.
    static constexpr std::size_t kMostParts = 8;

    void mergeOverlapping();
    void mergeCheapestPair();

    std::vector<Rect> parts_;
};

}  // namespace engine
