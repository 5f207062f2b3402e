#pragma once

#include <vector>

#include "service/accounts/user.h"
#include "service/storage/database.h"

namespace service {

/// Two people are friends once each has asked for the other. Lists come oldest first.
class Friendships {
public:
    explicit Friendships(Database& database) : database_(database) {}

    void ask(UserId from, UserId to);
    /// Refuses when `asker` has not asked.
    void accept(UserId user, UserId asker);
    /// Drops an open request, and nothing else.
    void reject(UserId user, UserId asker);

    std::vector<UserId> friendsOf(UserId user);
    /// Those who wait for this user's answer.
    std::vector<UserId> requestsTo(UserId user);
    /// Those whose answer this user waits for.
    std::vector<UserId> requestsFrom(UserId user);

private:
    bool hasAsked(UserId from, UserId to);
    std::vector<UserId> askedBy(UserId user, bool answered);

    Database& database_;
};

}  // namespace service
