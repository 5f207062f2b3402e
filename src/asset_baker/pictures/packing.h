#pragma once

#include <vector>

namespace asset_baker {

inline constexpr int kLargestTextureSide = 4096;

/// In texture pixels, from the top left corner.
struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};

/// Places frames of these sizes, each inside a border of one pixel, on as small a texture as it can find.
/// They keep their order. Throws a `BakeError` when no texture is large enough.
Packing pack(const std::vector<Frame>& frames);

}  // namespace asset_baker
