#pragma once

#include <cstdint>

#include "service/address_limiter.h"
#include "service/api/held_polls.h"
#include "service/api/router.h"
#include "service/tables/card_room.h"
#include "service/tables/chat.h"

namespace service {

/// The paths about finding, following and playing at a table, and its chat.
class TableApi {
public:
    TableApi(CardRoom& room, Chat& chat);

    void addRoutes(Router& router);

    /// Answers the long-polls whose table has changed in the last `CardRoom::advance`, or whose time is up
    /// by `now`.
    void releasePolls(double now);
    /// Answers the long-poll of that request with the table as it stands, if one is held.
    void hurry(std::uint64_t request);
    bool holdsPoll(std::uint64_t request) const { return polls_.holds(request); }

private:
    void addLobbyRoutes(Router& router);
    void addPlayRoutes(Router& router);
    void addChatRoutes(Router& router);
    void holdPoll(const Call& call, const Reply& reply);
    void answer(const HeldPoll& poll);
    Table& tableOf(const Call& call) { return room_.table(call.int32("game_id")); }
    base::JsonText show(const Table& table, UserId viewer);

    CardRoom& room_;
    Chat& chat_;
    AddressLimiter openings_;
    HeldPolls polls_{kPollsPerAccount};
};

}  // namespace service
