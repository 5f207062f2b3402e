#pragma once

#include <cmath>

#include "base/clock.h"

namespace sanvoria {

/// Tunables that the platform may push at any time, in the order of their indices; never stored. Intervals
/// are in seconds.
struct RemoteConfig {
    bool operator==(const RemoteConfig&) const = default;

    int interstitialInterval = 300;
    int rewardedVideoInterval = 900;
    int buyChipsRewardedVideoInterval = 28'800;
    bool firstFlag = false;
    int askLikeInterval = 259'200;
    int askLikeDelayAfterLaunch = 1'800;
    bool secondFlag = false;
};

/// Whether more than `interval` seconds lie between `moment` and now. Either way round counts, so that a
/// clock that was set back cannot hold an offer off for good.
inline bool intervalHasPassed(double moment, double interval) {
    return std::abs(base::now() - moment) > interval;
}

}  // namespace sanvoria
