#pragma once

#include <vector>

#include "service/api/router.h"
#include "service/tables/card_room.h"
#include "service/tables/chat.h"

namespace service {

/// The paths about finding, following and playing at a table, and its chat.
class TableApi {
public:
    TableApi(CardRoom& room, Chat& chat) : room_(room), chat_(chat) {}

    void addRoutes(Router& router);

    /// Answers the long-polls whose table has changed or whose time is up.
    void releasePolls();

private:
    struct HeldPoll {
        const Table* table;
        UserId viewer;
        std::int64_t knownStamp;
        double deadline;
        Reply reply;
    };

    void addLobbyRoutes(Router& router);
    void addPlayRoutes(Router& router);
    void addChatRoutes(Router& router);
    void holdPoll(const Call& call, const Reply& reply);
    Table& tableOf(const Call& call) { return room_.table(call.int32("game_id")); }
    base::JsonText show(const Table& table, UserId viewer);

    CardRoom& room_;
    Chat& chat_;
    std::vector<HeldPoll> polls_;
};

}  // namespace service
