#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// One job for each sheet of `pictures/` in the sources. A job's recipe is its filled-in drawings, so an edit
/// to the palette, a template or a manifest bakes only the sheets that it changes.
Jobs planPictures(const std::string& sources);

}  // namespace asset_baker
