/*
 * Copies the fields of a JSON user object into a `Player`, either the profile alone or the full
 * user, which reads the profile first. `readUserList` applies whichever reader it is given to each
 * element of an array.
 */
#include "game/web/user_document.h"

#include "game/core/utils.h"

namespace sanvoria {

void readUserProfile(base::Json user, Player& player) {
    player.player_id = user["id"].asInt();
    player.name = user["name"].asString();
    player.email = user["email"].asString();
    player.occupation = user["occupation"].asString();
    player.avatar_index = user["avatar_index"].asInt();
    player.balance = user["balance"].asInt64();
    player.picture_url = user["picture_url"].asString();
    player.avatar_mode = static_cast<Player::AvatarMode>(user["avatar_mode"].asInt());
}

void readUser(base::Json user, Player& player) {
    readUserProfile(user, player);
    player.facebook_id = user["facebook_id"].asString();
    player.apple_id = user["apple_id"].asString();
    player.created_at = Utils::parseGmtTime(user["created_at"].asString());

    // Without a status object these three fields keep what the player already held, which matters
    // when an existing player is read again.
    if (const base::Json status = user["status"]; status.isObject()) {
        player.chinese_poker_game_id = status["chinese_poker_game_id"].asInt();
        player.health_checked_at = Utils::parseGmtTime(status["health_checked_at"].asString());
        player.status = status["status"].asInt();
    }
}

std::optional<std::vector<Player>> readUserList(std::string_view json, void (*read)(base::Json, Player&)) {
    const auto document = base::JsonDocument::parse(json);
    // An empty array passes and gives an empty list, which callers can tell from nothing.
    if (!document || !document->root().isArray()) return std::nullopt;

    std::vector<Player> players;
    // Each player is created in the vector and filled in place.
    for (const base::Json user : document->root().elements()) read(user, players.emplace_back());
    return players;
}

}  // namespace sanvoria
