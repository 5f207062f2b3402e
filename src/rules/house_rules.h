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

/// A phase in which every seated player has a set time to act. The table counts `seconds` down; the service
/// waits `grace` longer before it acts for whoever is late, since a client learns of a phase only at its next
/// poll and its answer may take a while.
struct TimedTurn {
    int seconds;
    int grace;

    [[nodiscard]] constexpr int servedSeconds() const { return seconds + grace; }
};

inline constexpr TimedTurn kBetting{.seconds = 30, .grace = 5};
inline constexpr TimedTurn kArranging{.seconds = 60, .grace = 10};

}  // namespace poker
