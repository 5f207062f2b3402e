/*
 * Decides which parts of a frame can be drawn over a kept picture of what lies beneath. note()
 * gathers changes, and plan() finds for each area the node that changes first there, compares it
 * with the ones kept from the last plan and says which backdrops to make or use. Node pointers are
 * compared but not followed.
 */
#include "engine/scene/backdrops.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// What a change reaches once smoothing has spread it, in whole pixels, as the drawn areas are.
Rect reached(const Rect& pixels) {
    // Pixels from 10.3 to 19.6 reach from 8 to 22.
    constexpr float kMargin = 2;
    return Rect::between({std::floor(pixels.left()) - kMargin, std::floor(pixels.bottom()) - kMargin},
                         {std::ceil(pixels.right()) + kMargin, std::ceil(pixels.top()) + kMargin});
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.left() <= inner.left() && outer.bottom() <= inner.bottom() &&
           inner.right() <= outer.right() && inner.top() <= outer.top();
}

}  // namespace

void Backdrops::note(const Change& change) {
    if (change.pixels.isEmpty()) return;
    if (changes_.size() < kMostChanges) {
        changes_.push_back(change);
        return;
    }
    constexpr float kEverywhere = 1e9F;
    // With its order left at -1, firstWithin() finds it ahead of later changes with a known place,
    // and plan() draws the areas whole.
    changes_.assign(1, {.pixels = {{-kEverywhere, -kEverywhere}, {2 * kEverywhere, 2 * kEverywhere}}});
}

void Backdrops::forgetOrders() {
    for (Change& change : changes_) change = {.pixels = change.pixels};
}

void Backdrops::clear() {
    changes_.clear();
    kept_.clear();
}

const Backdrops::Change* Backdrops::firstWithin(const Rect& area) const {
    const Change* first = nullptr;
    for (const Change& change : changes_) {
        if ((!first || change.order < first->order) && reached(change.pixels).overlaps(area)) first = &change;
    }
    return first;
}

bool Backdrops::changedBefore(int order, const Rect& box) const {
    return std::ranges::any_of(changes_, [&](const Change& change) {
        return change.order < order && reached(change.pixels).overlaps(box);
    });
}

bool Backdrops::overlapsAnother(const Kept& kept) const {
    return std::ranges::any_of(next_, [&](const Kept& other) {
        return &other != &kept && other.node != kept.node && other.box.overlaps(kept.box);
    });
}

const Backdrops::Plan& Backdrops::plan(const std::vector<Rect>& areas) {
    plan_.drawnFrom.assign(areas.size(), 0);
    plan_.made.clear();
    plan_.madeUntil.clear();
    next_.clear();
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Change* first = firstWithin(areas[index]);
        // With no known place, or nothing drawn before it, there is no backdrop to keep.
        if (!first || first->order <= 0) continue;
        // A node changed first in two areas, such as one that moved far, is drawn whole in the second.
        if (std::ranges::find(next_, first->node, &Kept::node) != next_.end()) continue;
        const auto old = std::ranges::find(kept_, first->node, &Kept::node);
        if (old == kept_.end()) {
            // Merely remembered: a node first met in one frame gets its backdrop made in the next
            // and can reuse it from the third on.
            next_.push_back({first->node, areas[index], first->order, index});
            continue;
        }
        Kept kept = *old;
        kept.order = first->order;
        kept.area = index;
        if (!kept.made || changedBefore(first->order, kept.box) || !holds(kept.box, areas[index])) {
            // The box grows to hold the new area, so a node that moves back and forth soon stays
            // within it.
            kept.box = kept.box.united(areas[index]);
            kept.made = false;
            kept.makes = true;
        }
        next_.push_back(kept);
    }
    for (Kept& kept : next_) {
        // The backdrops share one picture of the surface, where each has its box.
        if (overlapsAnother(kept)) {
            // It stays in next_, so it can be made anew once the boxes no longer overlap.
            kept.made = kept.makes = false;
            continue;
        }
        if (kept.makes) {
            plan_.made.push_back(kept.box);
            plan_.madeUntil.push_back(kept.order);
            kept.made = true;
            kept.makes = false;
        }
        if (kept.made) plan_.drawnFrom[kept.area] = kept.order;
    }
    // Nodes that were not first to change this time drop out here.
    kept_.swap(next_);
    changes_.clear();
    return plan_;
}

}  // namespace engine
