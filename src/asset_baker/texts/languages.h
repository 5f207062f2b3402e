#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// The files of "languages/" that the pictures' list of languages names (`texts`), passed on as they are once
/// they are sound: each has the first one's keys, once each and with the same placeholders, and every text
/// has its glyphs and fits its box of "boxes.json".
Jobs planLanguages(const std::string& sources);

}  // namespace asset_baker
