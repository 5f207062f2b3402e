/*
 * Plans one job for each sheet, and bakes a sheet when its job is run. Planning already composes
 * every drawing, because the recipe consists of them; lettering, drawing and packing wait for the
 * bake. `bakeSheet()` turns sizes into frames, packs them, pastes each rendered picture into the
 * texture and writes the two files.
 */
#include "asset_baker/pictures/pictures.h"

#include <algorithm>
#include <cmath>

#include "asset_baker/files.h"
#include "asset_baker/pictures/arithmetic.h"
#include "asset_baker/pictures/lettering.h"
#include "asset_baker/pictures/sheet_files.h"

namespace asset_baker {
namespace {

/// Rounded up, because the game cuts a picture's size down to whole design units.
int toPixels(double length, double scale) {
    // A length of 10.2 at scale 2 gives 20.4, so 21 pixels. Clamping comes before the cast, as a
    // double beyond the range of `int` must not be converted. A side cut to the largest size still
    // fails in `pack()`, where its border makes it too wide.
    return static_cast<int>(std::clamp<double>(std::ceil(length * scale), 1, kLargestTextureSide));
}

Bitmap render(const Drawing& drawing, const Frame& frame) {
    try {
        Bitmap picture = Bitmap::fromSvg(letter(drawing.svg), frame.width, frame.height);
        // Done before pasting, so that the repeated edge carries the spread colours too.
        picture.bleedColours();
        return picture;
    } catch (const BakeError& error) {
        throw BakeError(drawing.name + ": " + error.what());
    }
}

void bakeSheet(const Sheet& sheet, const std::string& folder) {
    std::vector<Frame> sizes;
    for (const Drawing& drawing : sheet.drawings) {
        sizes.push_back(
            {.width = toPixels(drawing.width, sheet.scale), .height = toPixels(drawing.height, sheet.scale)});
    }
    const Packing packing = pack(sizes);

    Bitmap texture(packing.width, packing.height);
    // Drawings and frames belong together by index, which works because `pack()` keeps the order.
    for (std::size_t index = 0; index < packing.frames.size(); ++index) {
        const Frame& frame = packing.frames[index];
        texture.pasteExtruded(render(sheet.drawings[index], frame), frame.x, frame.y);
    }
    writeFile(folder + propertyListName(sheet), encodePropertyList(sheet, packing));
    writeFile(folder + textureName(sheet), encodeTexture(texture));
}

// Width and height need no entry of their own, since each drawing's SVG holds them in its
// `viewBox`.
std::string recipeOf(const Sheet& sheet) {
    std::string recipe = numberText(sheet.scale);
    for (const Drawing& drawing : sheet.drawings) recipe += drawing.name + drawing.svg;
    return recipe;
}

}  // namespace

Jobs planPictures(const std::string& sources) {
    Jobs jobs;
    for (const Sheet& sheet : listSheets(PictureSources(sources + "pictures/"))) {
        // The job holds a copy of the sheet, as the list it comes from is gone when this function
        // returns.
        jobs.push_back({.name = "sheet " + sheet.name,
                        .recipe = recipeOf(sheet),
                        .outputs = {propertyListName(sheet), textureName(sheet)},
                        .bake = [sheet](const std::string& folder) { bakeSheet(sheet, folder); }});
    }
    return jobs;
}

}  // namespace asset_baker
