#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// The three files of "languages/", passed on as they are once they are sound: each has the English file's
/// keys, once each and with the same placeholders, and every text has its glyphs and fits its box of
/// "boxes.json".
Jobs planLanguages(const std::string& sources);

}  // namespace asset_baker
