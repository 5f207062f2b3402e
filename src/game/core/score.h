#pragma once

#include <cstdint>
#include <string>

#include "game/core/player.h"

namespace sanvoria {

/// One leaderboard entry.
struct Score {
    Score() = default;
    Score(std::string name, std::int64_t score, std::int64_t publishedAt, int avatarIndex,
          Player::AvatarMode avatarMode = Player::AvatarMode::SYSTEM_AVATAR, std::string pictureUrl = {});

    /// Names the entry's downloaded picture: "Ann_12" for what Ann published at time 12.
    std::string getSignature() const;

    bool operator==(const Score&) const = default;

    std::string name = "Player";
    std::int64_t score = 0;
    std::int64_t published_at = 0;  ///< Seconds since the epoch.
    int avatar_index = 0;
    Player::AvatarMode avatar_mode = Player::AvatarMode::SYSTEM_AVATAR;
    std::string picture_url;
    /// The amount the entry was built with. It is what gets published, so editing `score` gains nothing.
    std::string encryptedScore;
    /// The owner's `Player::getSignature`; only entries read from a leaderboard have one.
    std::string player_signature;
};

}  // namespace sanvoria
