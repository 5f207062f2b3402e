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

/// Calls `visit(name, field, audience)` for each field of the account, `user` being a `User` or a
/// `const User`: the one list of the fields, under the names by which the database, the tables' records and
/// the documents know them.
template <class AnyUser, class Visit>
void forEachField(AnyUser& user, Visit&& visit) {
    visit("id", user.id, Audience::Table);
    visit("name", user.portrait.name, Audience::Table);
    visit("avatar_index", user.portrait.avatarIndex, Audience::Table);
    visit("avatar_mode", user.portrait.avatarMode, Audience::Table);
    visit("picture_url", user.portrait.pictureUrl, Audience::Table);
    visit("occupation", user.occupation, Audience::Table);
    visit("balance", user.balance, Audience::Table);
    visit("email", user.email, Audience::Owner);
    visit("facebook_id", user.facebookId, Audience::Everybody);
    visit("apple_id", user.appleId, Audience::Owner);
    visit("created_at", user.createdAt, Audience::Table);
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
