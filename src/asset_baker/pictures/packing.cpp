/*
 * Packs frames onto shelves, which are rows stacked from the top of the texture. `pack()` runs
 * `packOnShelves()` for one shelf width after another and keeps the result with the smallest area.
 * Nothing carries over between the tries, as each works on its own copy of the frames.
 */
#include "asset_baker/pictures/packing.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

// Lies on every side of a frame, so one that is 10 wide takes up 12.
constexpr int kBorder = 1;
constexpr int kWidthStep = 8;

/// Tallest first, each frame goes onto the first shelf with room; a new shelf is as high as its first frame.
Packing packOnShelves(const std::vector<Frame>& frames, int shelfWidth) {
    Packing packing{.frames = frames};
    // Sorts pointers and not the frames, which stay in the caller's order. `packing.frames` must
    // not grow while they are in use.
    std::vector<Frame*> tallestFirst;
    for (Frame& frame : packing.frames) tallestFirst.push_back(&frame);
    std::ranges::stable_sort(tallestFirst, std::greater(), &Frame::height);

    struct Shelf {
        int top = 0;
        int used = 0;
    };
    std::vector<Shelf> shelves;
    for (Frame* frame : tallestFirst) {
        const int needed = frame->width + 2 * kBorder;
        auto shelf =
            std::ranges::find_if(shelves, [&](Shelf one) { return one.used + needed <= shelfWidth; });
        // As heights only fall, a frame is never taller than a shelf opened before it. A frame
        // wider than `shelfWidth` gets a shelf of its own, and `packing.width` then records the
        // real width.
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {.top = packing.height});
            packing.height += frame->height + 2 * kBorder;
        }
        // For two frames 10 wide on one shelf, x is 1 and then 13.
        frame->x = shelf->used + kBorder;
        frame->y = shelf->top + kBorder;
        shelf->used += needed;
        packing.width = std::max(packing.width, shelf->used);
    }
    return packing;
}

}  // namespace

Packing pack(const std::vector<Frame>& frames) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLargestTextureSide; width += kWidthStep) {
        Packing packing = packOnShelves(frames, width);
        if (std::max(packing.width, packing.height) > kLargestTextureSide) continue;
        // On equal areas the narrower try stays. The area is at most 4096 * 4096, which fits an
        // `int`.
        if (!best || packing.width * packing.height < best->width * best->height) best = std::move(packing);
    }
    if (!best) {
        throw BakeError(base::format("the pictures do not fit on %d x %d pixels; split the sheet",
                                     kLargestTextureSide, kLargestTextureSide));
    }
    return *best;
}

}  // namespace asset_baker
