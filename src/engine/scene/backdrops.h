#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// Under a node that changes at every frame, such as a pulsing button, what the nodes drawn before it leave
/// in its area stays the same. That backdrop is drawn once and kept, so that a frame copies it and draws only
/// from that node on. It is kept only while the node goes on changing first there, frame after frame, and
/// nothing drawn before it changes within it.
class Backdrops {
public:
    /// A change of what a node draws, with its place in the drawing order; none for a change that is not
    /// met in the measuring pass, such as a node removed, which no backdrop outlives.
    struct Change {
        Rect pixels;
        int order = -1;
        const Node* node = nullptr;
    };

    /// For each area that a frame draws, the place in the drawing order from which it is drawn over its
    /// backdrop, or 0 to draw it whole; and the backdrops to be drawn first, each of what comes before its
    /// place.
    struct Plan {
        std::vector<int> drawnFrom;
        std::vector<Rect> made;
        std::vector<int> madeUntil;
    };

    void note(const Change& change);
    /// The places noted so far are of an earlier pass over the nodes, which may since have moved.
    void forgetOrders();
    /// Takes the changes noted since the last plan.
    const Plan& plan(const std::vector<Rect>& areas);
    /// None is kept any longer, such as when the frame is drawn whole.
    void clear();

private:
    /// Beyond this many changes between two plans, they stand for one change of everything.
    static constexpr std::size_t kMostChanges = 256;

    struct Kept {
        const Node* node;
        /// In whole pixels: the areas that it was first changed in, so far.
        Rect box;
        /// Of this frame: the node's place in the drawing order, and the area that it is first changed in.
        int order;
        std::size_t area;
        /// Whether the box holds its backdrop; a node changed first twice running is worth it.
        bool made = false;
        /// Whether it is to be drawn again in this frame.
        bool makes = false;
    };

    /// The first change within that area, in the drawing order.
    const Change* firstWithin(const Rect& area) const;
    bool changedBefore(int order, const Rect& box) const;
    bool overlapsAnother(const Kept& kept) const;

    std::vector<Change> changes_;
    std::vector<Kept> kept_;
    std::vector<Kept> next_;
    Plan plan_;
};

}  // namespace engine
