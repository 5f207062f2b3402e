#pragma once

#include <memory>
#include <string>

#include "service/accounts/secrets.h"
#include "service/api/exchange.h"
#include "service/tables/dealer.h"

namespace service {

/// The game service and the leaderboard service, without a socket or a thread: requests in, answers out,
/// on the clock of `base/`. For one thread at a time.
class Services {
public:
    /// Throws `std::runtime_error` when the data folder is of no use. The dealer must outlive the services.
    Services(const std::string& dataFolder, Dealer& dealer, Offload offload, HashCost hashCost = {});
    /// Held long-polls get no answer. Writes nothing: see `stop`.
    ~Services();

    void handle(const Request& request, const Reply& reply);

    /// Runs the tables' timers and answers the long-polls that are due. To be called several times a second.
    void tick();

    /// Whether the request is a long-poll that is held, which `hurry` would answer at once.
    bool holdsPoll(std::uint64_t request) const;
    /// Answers the request at once if it is a long-poll that is held: its connection must make room.
    void hurry(std::uint64_t request);

    /// For a graceful end, as the last call: writes down how long each table's phase has left, which a new
    /// start gives back. Everything else is written as it changes, so that a kill loses nothing but that.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace service
