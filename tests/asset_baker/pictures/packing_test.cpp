/*
 * Packs forty small frames and checks the sheet pixel by pixel, then tries sizes on either side of
 * the largest texture.
 */
#include "asset_baker/pictures/packing.h"

#include <gtest/gtest.h>

#include <set>

#include "asset_baker/job.h"

namespace asset_baker {
namespace {

TEST(Packing, GivesEveryFrameItsOwnPixelsAndBorderWithLittleWaste) {
    std::vector<Frame> sizes;
    for (int index = 0; index < 40; ++index)
        sizes.push_back({.width = 5 + index * 7 % 31, .height = 4 + index % 3 * 9});

    const Packing packing = pack(sizes);

    // Each frame claims its own pixels and a border one pixel wide. The set refuses a second claim
    // on the same pixel, so two borders that overlap fail just as two frames would.
    std::set<std::pair<int, int>> taken;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const Frame& frame = packing.frames.at(index);
        EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(sizes[index].width, sizes[index].height));
        for (int y = frame.y - 1; y <= frame.y + frame.height; ++y) {
            for (int x = frame.x - 1; x <= frame.x + frame.width; ++x) {
                ASSERT_TRUE(x >= 0 && x < packing.width && y >= 0 && y < packing.height);
                ASSERT_TRUE(taken.emplace(x, y).second);
            }
        }
    }
    EXPECT_GT(taken.size(), 0.85 * packing.width * packing.height);
}

TEST(Packing, RefusesWhatNoTextureHolds) {
    // The border adds two pixels to each side, so a frame of kLargestTextureSide - 2 fills the
    // texture exactly and one pixel more is refused.
    EXPECT_EQ(pack({{.width = kLargestTextureSide - 2, .height = 1}}).width, kLargestTextureSide);
    EXPECT_THROW(pack({{.width = kLargestTextureSide - 1, .height = 1}}), BakeError);
    EXPECT_THROW(pack(std::vector<Frame>(2, {.width = 3000, .height = 3000})), BakeError);
}

}  // namespace
}  // namespace asset_baker
