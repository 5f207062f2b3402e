#pragma once

#include "base/chips.h"
#include "base/json_writer.h"
#include "service/accounts/user.h"
#include "service/api/arguments.h"
#include "service/presence.h"

namespace service {

inline constexpr Bounds kChipAmounts{0, base::kMostChips};
inline constexpr Bounds kAvatars{0, 999};
/// For passwords, keys and codes.
inline constexpr Bounds kSecretBytes{0, 200};

/// The members "name", "avatar_index", "avatar_mode" and "picture_url", which many documents share.
Portrait readPortrait(const Arguments& arguments);
base::JsonObject portraitDocument(const Portrait& portrait);

/// What anybody may know of the user; the user himself also gets his e-mail and Apple id.
base::JsonObject userDocument(const User& user, const Status& status, UserId viewer);

}  // namespace service
