/*
 * Fills a page with rows of pictures, left to right within a shelf and one shelf after another by
 * height, and starts a fresh page when neither a shelf nor the remaining height has room.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Shelves come in steps of this height, so that glyphs of about one size share them.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas::Slot GlyphAtlas::add(const Image& picture, Canvas& canvas) {
    // Rounds up to the next step: 17 becomes 24, while 16 stays 16.
    const int height = (picture.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (picture.width > kPageSide || height > kPageSide) return {};

    // This may replace page_, so it has to come before the painting. The reference holds only
    // until the next call, which can move the shelves.
    Shelf& shelf = shelfFor(picture.width, height);
    canvas.paint(*page_, picture, shelf.usedWidth, shelf.top);
    const Rect area{{static_cast<float>(shelf.usedWidth), static_cast<float>(shelf.top)},
                    {static_cast<float>(picture.width), static_cast<float>(picture.height)}};
    shelf.usedWidth += picture.width;
    return {page_, TextureRegion::ofPixels(*page_, {kPageSide, kPageSide}, area)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + width <= kPageSide) return shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (page_ && top + height <= kPageSide) return shelves_.emplace_back(Shelf{top, height});

    page_ = std::make_shared<Texture>([] { return Image::filled(kPageSide, kPageSide); });
    // The shelves describe the page just given up, so they go with it.
    shelves_.clear();
    return shelves_.emplace_back(Shelf{0, height});
}

}  // namespace engine
