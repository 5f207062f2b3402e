#pragma once

#include <string>
#include <vector>

#include "asset_baker/job.h"

namespace asset_baker {

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    /// One "job: reason" for each job that failed.
    std::vector<std::string> errors;
};

/// Brings `folder` (ending in a separator) up to date, on all cores; jobs start in order, so slow ones belong
/// first. A job runs when its inputs, its recipe or `bakerVersion` changed, or when an output is missing. One
/// that fails keeps its old outputs and stops no other. Files baked earlier that no job makes now are
/// removed. Throws a `BakeError` when two jobs share a name or an output.
BakeReport bake(const Jobs& jobs, const std::string& folder, const std::string& bakerVersion);

/// A short text that changes when the content does.
std::string digest(std::string_view content);

}  // namespace asset_baker
