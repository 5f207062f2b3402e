#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace asset_baker {

/// What is wrong with the sources or the tools, worded for whoever edits `assets/`.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One independent piece of baking. Jobs run side by side, so they share nothing that changes.
struct Job {
    /// Unique, and shown with the job's errors: "sheet cards".
    std::string name;
    /// Paths of the files that the result depends on.
    std::vector<std::string> inputs;
    /// Whatever else it depends on, such as the job's own entry of a manifest.
    std::string recipe;
    /// Names of the files that it makes.
    std::vector<std::string> outputs;
    /// Writes the outputs into an empty folder (ending in a separator), or throws. Other files left there are
    /// discarded, so the folder also serves for intermediate results.
    std::function<void(const std::string& folder)> bake;
};

using Jobs = std::vector<Job>;

}  // namespace asset_baker
