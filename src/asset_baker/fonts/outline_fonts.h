#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// The fonts of "fonts/outline_fonts.json". Each is one face of an installed collection, with every character
/// kept, since names and chat can hold any.
Jobs planOutlineFonts(const std::string& sources);

}  // namespace asset_baker
