/*
 * Keeps one shared list of kinds and names in the order of their first report, searched from the
 * front so that a repeated report adds and logs nothing.
 */
#include "engine/storage/missing_assets.h"

#include <algorithm>

#include "base/format.h"
#include "base/instance.h"
#include "base/log.h"

namespace engine {
namespace {

struct MissingAssets {
    std::vector<std::string> entries;
};

}  // namespace

void reportMissingAsset(std::string_view kind, std::string_view name) {
    auto& entries = base::instance<MissingAssets>().entries;
    const std::string entry = base::format("%s %s", kind, name);
    if (std::ranges::find(entries, entry) != entries.end()) return;
    // missingAssets() hands out a reference to this same vector, so appending can invalidate
    // iterators taken from it.
    entries.push_back(entry);
    base::logErrorOnce("assets", "missing " + entry);
}

const std::vector<std::string>& missingAssets() {
    return base::instance<MissingAssets>().entries;
}

}  // namespace engine
