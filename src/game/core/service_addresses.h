#pragma once

#include <string>

#include "base/build_settings.h"
#include "base/instance.h"

namespace sanvoria {

/// Where the two web services are, as "host" or "host:port". The build decides, unless the program that hosts
/// the game replaces them at start-up.
struct ServiceAddresses {
    static ServiceAddresses& getInstance() { return base::instance<ServiceAddresses>(); }

    std::string gameHost{base::settings::kGameHost};
    std::string leaderboardHost{base::settings::kLeaderboardHost};
};

}  // namespace sanvoria
