/*
 * Answers requests about friends by joining two sources: `Friendships` gives ids, and `usersOf`
 * looks up their accounts. `show` then adds the current presence and writes the documents for the
 * viewer. The commands that change a friendship pass the caller as the first party.
 */
#include "service/api/friends_api.h"

#include <algorithm>

#include "service/api/user_document.h"

namespace service {

void FriendsApi::addRoutes(Router& router) {
    using enum Access;
    const auto addList = [&](const std::string& path, std::vector<UserId> (Friendships::*list)(UserId)) {
        // Captures `list` by value, because the handler runs after `addList` and its locals are
        // gone.
        router.query(path, Members, [this, list](const Call& call) {
            return show(usersOf((friendships_.*list)(call.caller)), call.caller);
        });
    };
    addList("friends/friends", &Friendships::friendsOf);
    addList("friends/requests", &Friendships::requestsTo);
    // The bare path lists the requests that the caller has sent; his friends are under
    // "friends/friends".
    addList("friends", &Friendships::requestsFrom);

    router.query("friends/leaderboard", Members, [this](const Call& call) {
        std::vector<User> circle = usersOf(friendships_.friendsOf(call.caller));
        // The caller goes in first and the sort is stable, so he stands ahead of friends with the
        // same balance: with 500 against friends at 700 and 500, he comes second.
        circle.insert(circle.begin(), accounts_.get(call.caller));
        std::ranges::stable_sort(circle, std::greater(), &User::balance);
        return show(circle, call.caller);
    });

    router.command("friends/request", Members, [this](const Call& call) {
        // The id goes through an account lookup first, so `ask` gets the id of the account found
        // rather than the bare argument.
        friendships_.ask(call.caller, accounts_.get(call.int32("to_user_id")).id);
    });
    router.command("friends/accept", Members, [this](const Call& call) {
        friendships_.accept(call.caller, call.int32("from_user_id"));
    });
    router.command("friends/reject", Members, [this](const Call& call) {
        friendships_.reject(call.caller, call.int32("from_user_id"));
    });

    // The service never talks to Facebook, so it knows of no friends there.
    router.command("add-facebook-friends", Members, [](const Call&) {});
}

std::vector<User> FriendsApi::usersOf(const std::vector<UserId>& ids) {
    std::vector<User> users;
    for (const UserId id : ids) users.push_back(accounts_.get(id));
    return users;
}

base::JsonArray FriendsApi::show(const std::vector<User>& users, UserId viewer) const {
    base::JsonArray list;
    for (const User& user : users) list.add(userDocument(user, presence_.statusOf(user.id), viewer));
    return list;
}

}  // namespace service
