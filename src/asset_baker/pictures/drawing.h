#pragma once

#include <pugixml.hpp>

#include <string>

#include "asset_baker/pictures/sources.h"

namespace asset_baker {

/// One picture as self-contained SVG, whose `<words>` and `<emoji>` are still to be lettered.
struct Drawing {
    std::string name;
    /// In design units. The origin is the picture's centre.
    double width = 0;
    double height = 0;
    std::string svg;
};

/// Fills in the picture's template and, over it, the picture's own content. `given` holds what the manifest
/// says of the picture. Throws a `BakeError` that names the picture.
Drawing compose(const PictureSources& sources, pugi::xml_node picture, const Values& given);

std::string toText(pugi::xml_node node, unsigned format = pugi::format_raw);

}  // namespace asset_baker
