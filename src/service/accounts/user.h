#pragma once

#include <cstdint>
#include <string>

#include "rules/house_rules.h"

namespace service {

using UserId = std::int32_t;
using Chips = std::int64_t;

using poker::kRobotId;

/// How somebody appears in a list or on a seat.
struct Portrait {
    std::string name;
    std::int32_t avatarIndex = 0;
    std::int32_t avatarMode = 0;
    std::string pictureUrl;

    bool operator==(const Portrait&) const = default;
};

struct User {
    UserId id = 0;
    Portrait portrait;
    std::string occupation;
    Chips balance = 0;
    std::string email;
    std::string facebookId;
    std::string appleId;
    std::int64_t createdAt = 0;

    bool operator==(const User&) const = default;
};

/// Who may know a field of an account, beside the service.
enum class Audience {
    Table,      ///< Anybody; a seat's record keeps a copy, for when the account has gone.
    Everybody,  ///< Anybody, but only the account keeps it.
    Owner,      ///< The account's owner alone.
};

/// Calls `visit(name, audience, field...)` for each field of the accounts, each a `User` or a `const User`,
/// with that field of each: the one list of the fields, under the names by which the database, the tables'
/// records and the documents know them.
template <class Visit, class... AnyUser>
void forEachField(Visit&& visit, AnyUser&... users) {
    visit("id", Audience::Table, users.id...);
    visit("name", Audience::Table, users.portrait.name...);
    visit("avatar_index", Audience::Table, users.portrait.avatarIndex...);
    visit("avatar_mode", Audience::Table, users.portrait.avatarMode...);
    visit("picture_url", Audience::Table, users.portrait.pictureUrl...);
    visit("occupation", Audience::Table, users.occupation...);
    visit("balance", Audience::Table, users.balance...);
    visit("email", Audience::Owner, users.email...);
    visit("facebook_id", Audience::Everybody, users.facebookId...);
    visit("apple_id", Audience::Owner, users.appleId...);
    visit("created_at", Audience::Table, users.createdAt...);
}

inline User robotUser() {
    return {.id = kRobotId, .portrait = {.name = "Robot", .avatarIndex = poker::kRobotAvatar}};
}

/// What a deal adds to one account; negative for a loss.
struct Payment {
    UserId user = 0;
    Chips amount = 0;
};

}  // namespace service
