#pragma once

#include <unordered_map>

#include "service/tables/card_room.h"

namespace service {

/// Numbered as the user object sends them.
enum class Availability { Offline = 0, Online = 1, Playing = 2 };

struct Status {
    Availability availability = Availability::Offline;
    TableId table = 0;
    std::int64_t seenAt = 0;
};

/// Who is about: online for a while after any request, and playing while he has a seat or waits for one.
class Presence {
public:
    explicit Presence(CardRoom& room) : room_(room) {}

    void notice(UserId user);
    Status statusOf(UserId user) const;

private:
    CardRoom& room_;
    std::unordered_map<UserId, std::int64_t> seenAt_;
};

}  // namespace service
