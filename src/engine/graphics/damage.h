#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"

namespace engine {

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
