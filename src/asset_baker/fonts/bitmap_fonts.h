#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// The number fonts of "fonts/bitmap_fonts.json": for each a text ".fnt" and its one PNG page, colours baked
/// in. A job fails on a missing glyph, and when the font's widest text does not fit the room that it has on
/// screen.
Jobs planBitmapFonts(const std::string& sources);

}  // namespace asset_baker
