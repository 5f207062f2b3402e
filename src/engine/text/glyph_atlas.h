#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/canvas.h"

namespace engine {

/// Packs glyph pictures onto shelves of a shared texture, so that a screen's texts draw in few batches. A
/// full page is given up; it lives on for as long as a label shows something from it.
class GlyphAtlas {
public:
    struct Slot {
        std::weak_ptr<Texture> page;
        TextureRegion region;
    };

    /// An empty slot for a picture larger than a page.
    Slot add(const Image& picture, Canvas& canvas);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::shared_ptr<Texture> page_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
