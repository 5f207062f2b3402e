#pragma once

#include <cstdint>
#include <string>

#include "rules/house_rules.h"

namespace service {

using UserId = std::int32_t;
using Chips = std::int64_t;

using poker::kRobotId;

/// How somebody appears in a list or on a seat.
struct Portrait {
    std::string name;
    std::int32_t avatarIndex = 0;
    std::int32_t avatarMode = 0;
    std::string pictureUrl;

    bool operator==(const Portrait&) const = default;
};

struct User {
    UserId id = 0;
    Portrait portrait;
    std::string occupation;
    Chips balance = 0;
    std::string email;
    std::string facebookId;
    std::string appleId;
    std::int64_t createdAt = 0;

    bool operator==(const User&) const = default;
};

inline User robotUser() {
    return {.id = kRobotId, .portrait = {.name = "Robot", .avatarIndex = poker::kRobotAvatar}};
}

/// What a deal adds to one account; negative for a loss.
struct Payment {
    UserId user = 0;
    Chips amount = 0;
};

}  // namespace service
