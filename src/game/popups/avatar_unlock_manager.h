#pragma once

#include <cstdint>
#include <string_view>

#include "base/instance.h"
#include "game/core/retried_request.h"

namespace sanvoria {

/// Buys an avatar with chips, on behalf of the profile popup and beyond its life: the chips are taken once
/// the service holds the avatar in the bag, and the lower balance is then uploaded, whether or not anybody
/// still looks.
class AvatarUnlockManager {
public:
    /// `kSucceeded` once the balance is uploaded, `kFailed` when the bag or the upload gave up; the id is the
    /// avatar.
    static constexpr std::string_view ON_AVATAR_UNLOCKED = "ON_AVATAR_UNLOCKED";

    static AvatarUnlockManager& getInstance() { return base::instance<AvatarUnlockManager>(); }

    /// Does nothing while another unlock is under way.
    void unlock(int avatar, std::int64_t price);
    bool isUnlocking() const { return bag_.isRunning() || upload_.isRunning(); }

private:
    void performUpdatePlayerInfo(int avatar);

    RetriedRequest bag_;
    RetriedRequest upload_;
};

}  // namespace sanvoria
