#include "game/core/session.h"

#include <algorithm>
#include <utility>

#include "engine/storage/stored_settings.h"
#include "game/core/player_manager.h"
#include "game/core/settings_manager.h"
#include "game/platform/payment_manager.h"

namespace sanvoria {
namespace {

constexpr const char* kPlayerIdKey = "playerID";

/// The player that the stored id names. An id that cannot be read (text, not positive, beyond 32 bits) is
/// taken from the stored account, if there is one: a new guest in its place would lose its only credentials.
Player storedPlayer() {
    const PlayerManager& players = PlayerManager::getInstance();
    if (const int id = engine::StoredSettings::getInstance().getInteger(kPlayerIdKey); id > 0)
        return players.findPlayer(id);
    const Player account = players.findAccount();
    return account.player_id != 0 ? account : players.findPlayer(Player::kGuestId);
}

/// An account whose entry is damaged but whose e-mail and password can be read logs in again as the id of its
/// entry or the stored one, whichever can be read, and the service gives back the rest. Where the two differ,
/// the entry is another account's; where neither can be read, the service cannot be asked for the account.
Player accountToLogInAgain() {
    Player account = PlayerManager::getInstance().accountWithoutEntry();
    const int storedId = engine::StoredSettings::getInstance().getInteger(kPlayerIdKey);
    if (account.player_id == 0) account.player_id = std::max(storedId, 0);
    const bool isNamed = storedId <= 0 || storedId == account.player_id;
    const bool isAccount = account.player_id != 0 && account.player_id != Player::kGuestId;
    if (account.email.empty() || !isNamed || !isAccount) return Player();

    // In the place of the guest that the players' defaults brought, if they did.
    auto& players = PlayerManager::getInstance();
    if (players.findPlayer(Player::kGuestId).player_id != 0) {
        players.replacePlayer(Player::kGuestId, account);
    } else {
        players.players.push_back(account);
    }
    return account;
}

/// The document may hold the account that the stored id names, cut or damaged beyond reading. A guest has
/// no credentials to lose; the account of a reset device is gone on purpose.
void resetStoredPlayers() {
    auto& stored = engine::StoredSettings::getInstance();
    if (stored.getInteger(kPlayerIdKey) != Player::kGuestId)
        PlayerManager::getInstance().setLoadedDocumentAside();
    stored.changeTogether([&stored] {
        stored.setString(PlayerManager::kDocument, "");
        PlayerManager::getInstance().load();
        stored.setInteger(kPlayerIdKey, Player::kGuestId);
    });
}

}  // namespace

void Session::load() {
    player = storedPlayer();
    if (player.player_id == 0 || player.player_id == Player::kGuestId) {
        if (Player account = accountToLogInAgain(); account.player_id != 0) player = std::move(account);
    }
    if (player.player_id == 0) {
        resetStoredPlayers();
        player = storedPlayer();
    }
    engine::StoredSettings::getInstance().setInteger(kPlayerIdKey, player.player_id);
    settings = SettingsManager::getInstance();
    mainMenuShown = false;
    listenToPlatform();
}

void Session::listenToPlatform() {
    auto& platform = PaymentManager::getInstance();
    remoteConfigUpdates_ = engine::Subscription(platform.onRemoteConfigIntUpdatedCallback.hold(
        [this](int index, int value) { onRemoteConfigIntUpdated(index, value); }));
    // Not before `load`: saving an empty session would wipe the stored account.
    saveRequests_ = engine::Subscription(platform.saveSessionCallback.hold([this] { save(); }));
}

void Session::save() const {
    // All or nothing, because an id stored without its player makes the next launch reset the account.
    auto& stored = engine::StoredSettings::getInstance();
    stored.changeTogether([&] {
        if (player.player_id != 0) stored.setInteger(kPlayerIdKey, player.player_id);

        auto& settingsStore = SettingsManager::getInstance();
        static_cast<Settings&>(settingsStore) = settings;
        settingsStore.save();

        auto& playerStore = PlayerManager::getInstance();
        playerStore.replacePlayer(player.player_id, player);
        playerStore.save();
    });
}

void Session::onRemoteConfigIntUpdated(int index, int value) {
    switch (index) {
        case 0: remoteConfig.interstitialInterval = value; break;
        case 1: remoteConfig.rewardedVideoInterval = value; break;
        case 2: remoteConfig.buyChipsRewardedVideoInterval = value; break;
        case 3: remoteConfig.firstFlag = value != 0; break;
        case 4: remoteConfig.askLikeInterval = value; break;
        case 5: remoteConfig.askLikeDelayAfterLaunch = value; break;
        case 6: remoteConfig.secondFlag = value != 0; break;
        default: break;
    }
}

}  // namespace sanvoria
