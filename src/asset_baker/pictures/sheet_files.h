#pragma once

#include <string>

#include "asset_baker/pictures/bitmap.h"
#include "asset_baker/pictures/catalogue.h"
#include "asset_baker/pictures/packing.h"

namespace asset_baker {

inline std::string propertyListName(const Sheet& sheet) {
    return sheet.name + ".plist";
}
inline std::string textureName(const Sheet& sheet) {
    return sheet.name + ".pvr.ccz";
}

/// Says where each of the sheet's pictures lies on its texture.
std::string encodePropertyList(const Sheet& sheet, const Packing& packing);

/// A PVR version 3 texture of RGBA 8888 pixels, deflated in a CCZ container.
std::string encodeTexture(const Bitmap& texture);

}  // namespace asset_baker
