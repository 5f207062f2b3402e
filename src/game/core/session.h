#pragma once

#include <cstdint>
#include <string>

#include "base/instance.h"
#include "engine/events/subscription.h"
#include "game/core/player.h"
#include "game/core/remote_config.h"
#include "game/core/score.h"
#include "game/core/settings.h"

namespace sanvoria {

/// The current state of the game. Whoever changes `player` or `settings` calls `save`; the other members last
/// for one run. Times are seconds since the epoch.
class Session {
public:
    /// How the user reached the start screen.
    enum class LoginRoute : std::int32_t {
        None = 0,           ///< At launch, or after deleting the account.
        Guest = 1,          ///< Chose to play as a guest, and has yet to sign up.
        SocialAccount = 2,  ///< Linked a Facebook or Apple account on the log-in screen.
    };

    static Session& getInstance() { return base::instance<Session>(); }

    /// Takes `player` and `settings` from `PlayerManager` and `SettingsManager`, which must be loaded. A
    /// stored id that names no player resets the players to their defaults, unless the account's e-mail and
    /// password can still be read, with which it logs in again.
    void load();
    void save() const;

    /// An unknown index is ignored.
    void onRemoteConfigIntUpdated(int index, int value);

    Player player;
    Settings settings;
    Score sessionScore;  ///< The user's entry for the game-score leaderboard.
    Score balanceScore;  ///< The user's entry for the balance leaderboard.
    std::string token;   ///< Authorises requests to the game service; never stored.
    LoginRoute loginRoute = LoginRoute::None;
    bool mainMenuShown = false;  ///< Since the last `load`.
    RemoteConfig remoteConfig;
    double launchTime = 0;
    bool cameFromAdvertisement = false;
    double lastRewardPromptTime = 0;
    std::int64_t pendingReward = 0;  ///< The chips that the video on offer will earn.
    double lastLoadingAdPromptTime = 0;

private:
    void listenToPlatform();

    engine::Subscription remoteConfigUpdates_;
    engine::Subscription saveRequests_;
};

}  // namespace sanvoria
