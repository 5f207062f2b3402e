/*
 * Holds references to the friendships, accounts and presence that its handlers read when a request
 * arrives. These must outlive it, and since the handlers capture `this`, it must outlive the
 * router's use of them.
 */
#pragma once

#include "service/accounts/accounts.h"
#include "service/accounts/friendships.h"
#include "service/api/router.h"
#include "service/presence.h"

namespace service {

/// The paths about friends and requests for friendship.
class FriendsApi {
public:
    FriendsApi(Friendships& friendships, Accounts& accounts, const Presence& presence)
        : friendships_(friendships), accounts_(accounts), presence_(presence) {}

    void addRoutes(Router& router);

private:
    // Keeps the order of `ids`, which the lists shown rely on.
    std::vector<User> usersOf(const std::vector<UserId>& ids);
    base::JsonArray show(const std::vector<User>& users, UserId viewer) const;

    Friendships& friendships_;
    Accounts& accounts_;
    const Presence& presence_;
};

}  // namespace service
