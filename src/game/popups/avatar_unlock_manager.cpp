/*
 * Buys an avatar in two web requests, one after the other: first the bag with the new avatar, then
 * the player's info. The price is taken off once the bag is accepted, and success is posted only
 * after the second request. A failure in either step posts `kFailed` with the avatar's index.
 */
#include "game/popups/avatar_unlock_manager.h"

#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/core/web_request.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {

void AvatarUnlockManager::unlock(int avatar, std::int64_t price) {
    // A call during a running unlock is dropped without posting a result.
    if (isUnlocking()) return;
    // Works on a copy, so a failed bag request leaves the player's own bag as it was.
    Bag bag = PlayerManager::getInstance().bag;
    bag.unlocked_avatar_indices.push_back(avatar);
    bag_.start(WebPlayerManager::ON_BAG_UPDATED,
               {.send = [bag] { WebPlayerManager::getInstance().updateBag(bag); },
                .done =
                    [this, bag, avatar, price] {
                        PlayerManager::getInstance().bag = bag;
                        Session& session = Session::getInstance();
                        session.player.balance =
                            Utils::substractTwo64WithMinMax(session.player.balance, price);
                        // Saves the new balance locally before the second request starts.
                        session.save();
                        performUpdatePlayerInfo(avatar);
                    },
                .failed = [avatar] { postResult(ON_AVATAR_UNLOCKED, kFailed, avatar); }});
}

void AvatarUnlockManager::performUpdatePlayerInfo(int avatar) {
    upload_.start(
        WebPlayerManager::ON_PLAYER_INFO_UPDATED,
        {.send = [] { WebPlayerManager::getInstance().updatePlayerInfo(&Session::getInstance().player); },
         .done = [avatar] { postResult(ON_AVATAR_UNLOCKED, kSucceeded, avatar); },
         .failed = [avatar] { postResult(ON_AVATAR_UNLOCKED, kFailed, avatar); }});
}

}  // namespace sanvoria
