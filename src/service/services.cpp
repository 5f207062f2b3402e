#include "service/services.h"

#include <memory>
#include <optional>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "service/api/account_api.h"
#include "service/api/friends_api.h"
#include "service/api/leaderboard_api.h"
#include "service/api/table_api.h"
#include "service/storage/checkpoints.h"
#include "service/storage/schema.h"

namespace service {

struct Services::Parts {
    Parts(const std::string& dataFolder, Dealer& dealer, Offload offload, HashCost hashCost)
        : database(openDatabase(dataFolder)),
          checkpoints(database.path()),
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

    /// Runs `work` in one transaction. When that fails, calls `failed` within the failure's handling, and
    /// takes what `work` changed in memory up again from the database.
    template <class Work, class Failed>
    void keepOrUndo(Work work, Failed failed) {
        try {
            if (!isInStep()) throw StorageFailure("memory is not yet in step with the database");
            const std::int64_t changesBefore = database.changesMade();
            database.transaction(work);
            room.committed();
            if (database.changesMade() > changesBefore) noteWritten();
        } catch (const std::exception& error) {
            if (dynamic_cast<const StorageFailure*>(&error)) noteUnwritable(error.what());
            failed();
            isBehind = true;
            isInStep();
        }
    }

    /// Said once a minute at most, on a disk that takes some writes and refuses others; its end is said only
    /// when it has been.
    void noteUnwritable(const char* reason) {
        if (std::exchange(isUnwritable, true)) return;
        const double now = base::now();
        if (now < quietUntil) return;
        quietUntil = now + kQuietSeconds;
        hasSaidUnwritable = true;
        base::logError("service",
                       std::string("the database cannot be written, so changes are refused with 503 "
                                   "until it can: ") +
                           reason);
    }

    void noteWritten() {
        isUnwritable = false;
        if (std::exchange(hasSaidUnwritable, false))
            base::logError("service", "the database takes writes again");
    }

    /// Whether memory holds what the database does. After a failed transaction whose undoing has failed
    /// too, tries again.
    bool isInStep() {
        if (!isBehind) return true;
        try {
            room.takeUpAgain();
            isBehind = false;
        } catch (const std::exception& error) {
            base::logErrorOnce("service", error.what());
        }
        return !isBehind;
    }

    Database database;
    Checkpoints checkpoints;
    static constexpr double kQuietSeconds = 60;
    bool isUnwritable = false;
    bool hasSaidUnwritable = false;
    double quietUntil = 0;
    bool isBehind = false;  ///< Memory holds changes that the database has not kept.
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
    bool isRouted = false;
    parts_->keepOrUndo(
        [&] {
            isRouted = true;
            parts_->router.handle(request, holdOrPass);
            parts_->room.advance(now);
        },
        [&] {
            // A long-poll that is held is answered later, with what the database has.
            if (held->answer || !isRouted) held->answer = answerToFailure();
        });
    held->isHeld = false;
    if (held->answer) reply(std::move(*held->answer));
    parts_->tableApi.releasePolls(now);
}

void Services::tick() {
    const double now = base::now();
    parts_->keepOrUndo([&] { parts_->room.advance(now); },
                       [] {
                           try {
                               throw;
                           } catch (const StorageFailure&) {
                           } catch (const std::exception& error) {
                               base::logErrorOnce("service", error.what());
                           }
                       });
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
