/*
 * Stores each request as one row from asker to asked, and works out the rest from pairs of rows:
 * two opposite rows make a friendship, a lone one is an open request.
 */
#include "service/accounts/friendships.h"

#include "service/refusal.h"

namespace service {

void Friendships::ask(UserId from, UserId to) {
    require(from != to, Fault::Invalid, "nobody can befriend himself");
    database_.run("INSERT OR IGNORE INTO friend_wishes VALUES (?, ?)", {from, to});
}

void Friendships::accept(UserId user, UserId asker) {
    // Accepting is merely asking back, so without this check it would send a new request to
    // somebody who never asked.
    require(hasAsked(asker, user), Fault::NotFound, "no such request");
    ask(user, asker);
}

void Friendships::reject(UserId user, UserId asker) {
    // When both have asked they are friends, and deleting the asker's row would end that.
    if (hasAsked(user, asker)) return;
    database_.run("DELETE FROM friend_wishes WHERE from_id = ? AND to_id = ?", {asker, user});
}

std::vector<UserId> Friendships::friendsOf(UserId user) {
    return askedBy(user, true);
}

std::vector<UserId> Friendships::requestsFrom(UserId user) {
    return askedBy(user, false);
}

std::vector<UserId> Friendships::requestsTo(UserId user) {
    std::vector<UserId> askers = database_.all(
        "SELECT from_id FROM friend_wishes WHERE to_id = ? ORDER BY rowid", {user}, &Row::int32);
    std::erase_if(askers, [&](UserId asker) { return hasAsked(user, asker); });
    return askers;
}

std::vector<UserId> Friendships::askedBy(UserId user, bool answered) {
    std::vector<UserId> asked = database_.all(
        "SELECT to_id FROM friend_wishes WHERE from_id = ? ORDER BY rowid", {user}, &Row::int32);
    // With rows 1 to 2, 2 to 1 and 1 to 3, `friendsOf(1)` keeps 2 and `requestsFrom(1)` keeps 3.
    std::erase_if(asked, [&](UserId other) { return hasAsked(other, user) != answered; });
    return asked;
}

bool Friendships::hasAsked(UserId from, UserId to) {
    return database_
        .first("SELECT 1 FROM friend_wishes WHERE from_id = ? AND to_id = ?", {from, to}, &Row::int32)
        .has_value();
}

}  // namespace service
