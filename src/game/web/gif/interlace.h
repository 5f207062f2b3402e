#pragma once

// An interlaced GIF stores its rows in four passes: every eighth row from 0, every eighth from 4, every
// fourth from 2, and the odd rows.

namespace sanvoria::gif {

struct InterlacePass {
    int firstRow;
    int step;

    constexpr int rowCount(int height) const { return (height - firstRow + step - 1) / step; }
};

inline constexpr InterlacePass kInterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

/// Where a row of the picture is stored.
constexpr int interlace_line(int height, int row) {
    int stored = 0;
    for (const InterlacePass& pass : kInterlacePasses) {
        if (row % pass.step == pass.firstRow) return stored + row / pass.step;
        stored += pass.rowCount(height);
    }
    return stored;
}

/// Which row of the picture a stored row is.
constexpr int inv_interlace_line(int height, int stored) {
    for (const InterlacePass& pass : kInterlacePasses) {
        if (stored < pass.rowCount(height)) return pass.firstRow + stored * pass.step;
        stored -= pass.rowCount(height);
    }
    return height;
}

}  // namespace sanvoria::gif
