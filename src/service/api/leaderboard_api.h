#pragma once

#include "service/api/router.h"
#include "service/leaderboards/coupons.h"
#include "service/leaderboards/leaderboards.h"

namespace service {

/// The paths of the leaderboard service, which knows nothing of accounts and takes no token.
void addLeaderboardRoutes(Router& router, Leaderboards& leaderboards, Coupons& coupons);

}  // namespace service
