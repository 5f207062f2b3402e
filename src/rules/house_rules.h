#pragma once

#include <cstddef>
#include <cstdint>

// The numbers that the game and its service must agree on.

namespace poker {

inline constexpr int kSeatCount = 4;
inline constexpr int kDealsPerGame = 12;

/// All of the service's robots share this account; people have higher ids.
inline constexpr std::int32_t kRobotId = 1000;
inline constexpr std::int32_t kRobotAvatar = 100;

/// What a new player gets, and what one who has run out is refilled to.
inline constexpr std::int64_t kStartingChips = 3'000;

/// The service refuses a longer name, and with it every later change of the player.
inline constexpr std::size_t kMostNameBytes = 120;

}  // namespace poker
