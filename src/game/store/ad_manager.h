#pragma once

#include "base/instance.h"

namespace sanvoria {

/// Decides when ads are preloaded, and whether enough time has passed to offer the next one.
class ADManager {
public:
    static ADManager& getInstance() { return base::instance<ADManager>(); }

    /// Starts loading the ads that are missing: none before the user's privacy step, and no video that may
    /// not be offered yet.
    void checkAndLoadVideoAds() const;

    /// The main menu's rewarded video.
    bool canShowCatRewardedVideo() const;
    /// The store's free-chips video.
    bool canShowBuyChipsRewardedVideo() const;
    bool canShowInterstitial() const;
};

}  // namespace sanvoria
