#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

/// What a sheet's ".plist" says. Areas are in texture pixels, from the top left corner.
struct SheetDescription {
    struct Frame {
        std::string name;
        Rect area;
    };

    std::string textureFile;
    Size textureSize;
    /// Texture pixels a design unit.
    float scale = 1;
    std::vector<Frame> frames;
};

std::optional<SheetDescription> parseSheetDescription(std::string_view propertyList);

/// The pixels of a ".pvr.ccz" file that holds 8-bit RGBA.
std::optional<Image> decodeSheetTexture(std::string_view file);

}  // namespace engine
