#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

/// Every job that the sources (the `assets/` folder, ending in a separator) call for. Reads manifests only,
/// so that finding nothing to do is quick.
Jobs planJobs(const std::string& sources);

}  // namespace asset_baker
