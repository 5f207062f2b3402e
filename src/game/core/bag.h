#pragma once

#include <vector>

namespace sanvoria {

/// What the user has unlocked.
struct Bag {
    std::vector<int> unlocked_avatar_indices;
};

}  // namespace sanvoria
