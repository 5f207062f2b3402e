#include "service/services.h"

#include <memory>
#include <optional>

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
    // The answer waits until what the request changed, at the tables too, is written: acknowledged is kept.
    // One given later, as to a held poll, goes at once.
    struct Held {
        bool isHeld = true;
        std::optional<Response> answer;
    };
    const auto held = std::make_shared<Held>();
    const Reply holdOrPass = [held, reply](Response response) {
        if (!held->isHeld) return reply(std::move(response));
        held->answer = std::move(response);
    };
    const double now = base::now();
    try {
        parts_->database.transaction([&] {
            parts_->router.handle(request, holdOrPass);
            parts_->room.advance(now);
        });
    } catch (const std::exception&) {
        if (held->answer) held->answer = answerToFailure();
    }
    held->isHeld = false;
    if (held->answer) reply(std::move(*held->answer));
    parts_->tableApi.releasePolls(now);
}

void Services::tick() {
    const double now = base::now();
    try {
        parts_->database.transaction([&] { parts_->room.advance(now); });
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

void Services::stop() {
    try {
        parts_->database.transaction([&] { parts_->room.writeDown(base::now()); });
    } catch (const std::exception& error) {
        base::logError("service", error.what());
    }
}

}  // namespace service
