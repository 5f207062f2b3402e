/*
 * Picks the smallest fitting PNG form for an image's colours and maps each colour index to its
 * sample. Analysis gathers what the used indices need, asPalette builds a form that always works,
 * and asGray builds one only when every used colour is gray.
 */
#include "game/web/gif/png_colors.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sanvoria::gif {
namespace {

int smallestBitDepth(auto suffices) {
    for (const int depth : {1, 2, 4}) {
        if (suffices(depth)) return depth;
    }
    return 8;
}

/// The distance between two neighbouring gray levels of a bit depth, on the scale of 0 to 255.
int grayStep(int bitDepth) {
    // Depths 1, 2, 4 and 8 give steps of 255, 85, 17 and 1.
    return 255 / ((1 << bitDepth) - 1);
}

/// What decides the form of the PNG.
struct Analysis {
    Analysis(const GifScreen& screen, const Image& image) : colors(image.colors) {
        for (int index = 0; index < kMostColors; ++index) {
            if (!image.usedIndices[index]) continue;
            highestIndex = index;
            canBeGray = canBeGray && colors[index].isGray();
            if (index == image.transparentIndex) transparentIndex = index;
        }
        // A gray PNG makes a level transparent, not an index.
        if (transparentIndex && std::ranges::count(colors, colors[*transparentIndex].red, &Color::red) > 1) {
            canBeGray = false;
        }
        // A missing index compares as less than 0, so it leaves the background unset, as index 0
        // does.
        if (screen.backgroundIndex > 0) background = screen.colors[*screen.backgroundIndex];
    }

    const ColorTable& colors;
    int highestIndex = 0;
    bool canBeGray = true;
    std::optional<int> transparentIndex;  ///< Only if a pixel uses it.
    std::optional<Color> background;
};

PngColors asGray(const Analysis& image) {
    PngColors png;
    // Every entry of the table counts here, used or not. The levels 0, 85, 170 and 255 fit in 2
    // bits and become the samples 0 to 3. Red alone is enough, as the used colours are gray.
    png.bitDepth = smallestBitDepth([&](int depth) {
        return std::ranges::all_of(image.colors,
                                   [depth](Color color) { return color.red % grayStep(depth) == 0; });
    });
    const int step = grayStep(png.bitDepth);
    std::ranges::transform(image.colors, png.sampleOfIndex.begin(),
                           [step](Color color) { return color.red / step; });

    if (image.transparentIndex) png.transparentSample = png.sampleOfIndex[*image.transparentIndex];
    // A background that is not exactly one of the gray levels is left out rather than rounded.
    if (image.background && image.background->isGray() && image.background->red % step == 0) {
        png.backgroundSample = image.background->red / step;
    }
    return png;
}

PngColors asPalette(const Analysis& image) {
    PngColors png;
    // A highest index of 5 needs 4 bits, so the palette starts with 16 entries and is cut at the
    // end.
    png.bitDepth = smallestBitDepth([&](int depth) { return image.highestIndex < 1 << depth; });
    png.palette.assign(image.colors.begin(), image.colors.begin() + (1 << png.bitDepth));
    std::iota(png.sampleOfIndex.begin(), png.sampleOfIndex.end(), 0);

    // With the transparent entry first, one alpha value is enough.
    if (image.transparentIndex) {
        // Colours and samples are swapped alike, so pixels keep their colour: if index 5 is
        // transparent, it becomes sample 0, and index 0 becomes sample 5.
        std::swap(png.palette[0], png.palette[*image.transparentIndex]);
        std::swap(png.sampleOfIndex[0], png.sampleOfIndex[*image.transparentIndex]);
        png.transparentSample = 0;
    }

    int lastEntry = image.highestIndex;
    const auto backgroundIndex =
        std::find(image.colors.begin(), image.colors.end(), image.background) - image.colors.begin();
    if (backgroundIndex < std::ssize(png.palette)) {
        png.backgroundSample = png.sampleOfIndex[backgroundIndex];
        lastEntry = std::max(lastEntry, static_cast<int>(backgroundIndex));
    }
    // The cut keeps both swapped entries, as the transparent index is a used one and so not above
    // the highest.
    png.palette.resize(lastEntry + 1);
    return png;
}

}  // namespace

PngColors choosePngColors(const GifScreen& screen, const Image& image) {
    const Analysis analysis(screen, image);
    PngColors palette = asPalette(analysis);
    if (!analysis.canBeGray) return palette;
    PngColors gray = asGray(analysis);
    // At equal depth gray wins, since it needs no palette.
    return gray.bitDepth <= palette.bitDepth ? gray : palette;
}

}  // namespace sanvoria::gif
