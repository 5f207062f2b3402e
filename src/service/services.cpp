#include "service/services.h"

#include "base/clock.h"
#include "base/log.h"
#include "service/api/account_api.h"
#include "service/api/friends_api.h"
#include "service/api/leaderboard_api.h"
#include "service/api/table_api.h"
#include "service/storage/schema.h"

namespace service {

struct Services::Parts {
    Parts(const std::string& dataFolder, Dealer& dealer, Offload offload, HashCost hashCost)
        : database(openDatabase(dataFolder)),
          room(database, accounts, dealer),
          coupons(database, dataFolder),
          accountApi(accounts, room, presence, hashCost, std::move(offload)) {
        accountApi.addRoutes(router);
        friendsApi.addRoutes(router);
        tableApi.addRoutes(router);
        addLeaderboardRoutes(router, leaderboards, coupons);
    }

    std::optional<UserId> authenticate(std::string_view token) {
        const std::optional<UserId> user = accounts.ownerOfToken(token);
        if (user) presence.notice(*user);
        return user;
    }

    Database database;
    Accounts accounts{database};
    Friendships friendships{database};
    CardRoom room;
    Chat chat{database};
    Presence presence{room};
    Leaderboards leaderboards{database};
    Coupons coupons;

    AccountApi accountApi;
    FriendsApi friendsApi{friendships, accounts, presence};
    TableApi tableApi{room, chat};
    Router router{std::bind_front(&Parts::authenticate, this)};
};

Services::Services(const std::string& dataFolder, Dealer& dealer, Offload offload, HashCost hashCost)
    : parts_(std::make_unique<Parts>(dataFolder, dealer, std::move(offload), hashCost)) {}

Services::~Services() = default;

void Services::handle(const Request& request, const Reply& reply) {
    parts_->router.handle(request, reply);
    tick();  // What the request completed or changed takes effect before the next one is looked at.
}

void Services::tick() {
    const double now = base::now();
    try {
        parts_->room.advance(now);
    } catch (const std::exception& error) {
        base::logErrorOnce("service", error.what());
    }
    parts_->tableApi.releasePolls(now);
}

bool Services::holdsPoll(std::uint64_t request) const {
    return parts_->tableApi.holdsPoll(request);
}

void Services::hurry(std::uint64_t request) {
    parts_->tableApi.hurry(request);
}

}  // namespace service
