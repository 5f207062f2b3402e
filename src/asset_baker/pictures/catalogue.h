#pragma once

#include <string>
#include <vector>

#include "asset_baker/pictures/drawing.h"

namespace asset_baker {

struct Sheet {
    std::string name;
    /// Texture pixels per design unit.
    double scale = 1;
    std::vector<Drawing> drawings;
};

/// Every sheet of the manifests. Attributes pass from `<sheet>` through any `<group>` to `<picture>`. Throws
/// a `BakeError` when two pictures share a name, or a sheet has none.
std::vector<Sheet> listSheets(const PictureSources& sources);

}  // namespace asset_baker
