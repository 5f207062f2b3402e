/*
 * Builds a player from the values that are stored or set up for it, and makes its signature.
 */
#include "game/core/player.h"

#include <utility>

namespace sanvoria {

// The members without a parameter, such as `facebook_id` and `status`, keep their defaults until
// set.
Player::Player(std::string name, std::string occupation, int playerId, int avatarIndex, std::int64_t balance,
               bool canTranslate, std::string pictureUrl, int minBet, int maxBet, std::string password,
               std::string email, AvatarMode avatarMode)
    : name(std::move(name)),
      occupation(std::move(occupation)),
      player_id(playerId),
      avatar_index(avatarIndex),
      balance(balance),
      can_translate(canTranslate),
      picture_url(std::move(pictureUrl)),
      min_bet(minBet),
      max_bet(maxBet),
      password(std::move(password)),
      email(std::move(email)),
      avatar_mode(avatarMode) {}

std::string Player::getSignature() const {
    // Without a Facebook id the underscore stays: id 7 gives "7_".
    return std::to_string(player_id) + '_' + facebook_id;
}

}  // namespace sanvoria
