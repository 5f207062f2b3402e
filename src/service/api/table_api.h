#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "service/address_limiter.h"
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

private:
    struct HeldPoll {
        std::uint64_t number;
        UserId viewer;
        std::int64_t knownStamp;
        Reply reply;
    };

    struct Due {
        double at;
        TableId table;
        std::uint64_t number;
        auto operator<=>(const Due&) const = default;
    };

    void addLobbyRoutes(Router& router);
    void addPlayRoutes(Router& router);
    void addChatRoutes(Router& router);
    void holdPoll(const Call& call, const Reply& reply);
    void answer(TableId table, const HeldPoll& poll);
    Table& tableOf(const Call& call) { return room_.table(call.int32("game_id")); }
    base::JsonText show(const Table& table, UserId viewer);

    CardRoom& room_;
    Chat& chat_;
    AddressLimiter openings_;
    std::uint64_t pollsHeld_ = 0;
    std::unordered_map<TableId, std::vector<HeldPoll>> polls_;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> pollsDue_;  ///< The earliest first.
};

}  // namespace service
