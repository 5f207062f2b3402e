/*
 * Checks the arguments of account requests, then reads or changes accounts and mostly answers with
 * the account's document. Sign-up and log-in reply later, once the password has had its turn in
 * the hash queue.
 */
#pragma once

#include "service/accounts/accounts.h"
#include "service/accounts/secrets.h"
#include "service/address_limiter.h"
#include "service/api/hash_turns.h"
#include "service/api/router.h"
#include "service/presence.h"
#include "service/tables/card_room.h"

namespace service {

/// The paths about the caller's own account.
class AccountApi {
public:
    AccountApi(Accounts& accounts, const CardRoom& room, const Presence& presence, HashCost hashCost,
               Offload offload);

    // The handlers capture `this`, so the object must outlive the router's use of them.
    void addRoutes(Router& router);

private:
    void signUp(const Call& call, const Reply& reply);
    void logIn(const Call& call, const Reply& reply);
    /// Through the address's turns at the hasher; `begin` as there.
    Offload hasherFor(
        const std::string& address, std::function<bool()> begin = [] { return true; });
    // `kRobotId` is answered from `robotUser()`, without an account lookup.
    base::JsonObject show(UserId id, UserId viewer);

    Accounts& accounts_;
    const CardRoom& room_;
    const Presence& presence_;
    HashCost hashCost_;
    HashTurns hashTurns_;
    // Unknown e-mails count here as well as wrong passwords.
    AddressLimiter failedLogIns_;
    AddressLimiter signUps_;
};

}  // namespace service
