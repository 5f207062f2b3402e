#pragma once

#include <optional>

#include "desktop/data_folder.h"
#include "desktop/options.h"
#include "service/server.h"

namespace desktop {

/// What the game finds around itself on a desktop: a folder to write to, and services to talk to. When it
/// ends, the game has saved and stopped first, and the services after it.
class Installation {
public:
    /// Throws a `std::exception` that says what stands in the way.
    explicit Installation(const Options& options);
    ~Installation();

private:
    DataFolder folder_;
    std::optional<service::Server> ownServices_;
};

}  // namespace desktop
