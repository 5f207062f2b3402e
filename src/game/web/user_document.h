#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "game/core/player.h"

// The user object, by which the game service hands over a player. What it lacks reads as 0 or empty.

namespace sanvoria {

/// Reads the id, name, e-mail, occupation, balance and avatar.
void readUserProfile(base::Json user, Player& player);

/// Reads the profile, the social accounts, the creation time and, only if the object has one, the status.
void readUser(base::Json user, Player& player);

/// One player per element, each filled by `read`; nothing unless the text is a JSON array.
std::optional<std::vector<Player>> readUserList(std::string_view json, void (*read)(base::Json, Player&));

}  // namespace sanvoria
