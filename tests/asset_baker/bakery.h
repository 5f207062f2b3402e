#pragma once

#include <gmock/gmock.h>

#include "asset_baker/files.h"
#include "asset_baker/oven.h"
#include "base/temporary_folder.h"

namespace asset_baker {

/// A folder of sources that a test writes, and the folder that they are baked into.
class Bakery : public testing::Test {
protected:
    void addSource(const std::string& name, std::string_view content) { writeFile(sources + name, content); }

    /// The errors, a line each.
    std::string bakeWith(Jobs (*plan)(const std::string&)) {
        std::string errors;
        for (const std::string& error : bake(plan(sources), baked, "test").errors) errors += error + '\n';
        return errors;
    }

    base::TemporaryFolder root;
    std::string sources = root.path() + "sources/";
    std::string baked = root.path() + "baked/";
};

}  // namespace asset_baker
