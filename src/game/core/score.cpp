/*
 * Builds a leaderboard entry whose encrypted amount is computed once, at construction, and derives
 * a signature from the entry's current fields on each call.
 */
#include "game/core/score.h"

#include <utility>

#include "game/core/utils.h"

namespace sanvoria {

Score::Score(std::string name, std::int64_t score, std::int64_t publishedAt, int avatarIndex,
             Player::AvatarMode avatarMode, std::string pictureUrl)
    : name(std::move(name)),
      score(score),
      published_at(publishedAt),
      avatar_index(avatarIndex),
      avatar_mode(avatarMode),
      picture_url(std::move(pictureUrl)),
      encryptedScore(Utils::encrypt(std::to_string(score))) {}

std::string Score::getSignature() const {
    // Two entries with the same name and time get the same signature, even if their `picture_url`
    // differs.
    return name + '_' + std::to_string(published_at);
}

}  // namespace sanvoria
