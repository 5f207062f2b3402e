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

/// The states of a table, numbered as the table document sends them. The service's tables go through those
/// from WAIT_PLAYER to CLOSE_BANKER; the others are steps of the game's own, through which it plays a table
/// back. A value beyond these may come in, and means nothing.
enum class TableState : std::int32_t {
    UNDEFINED = 0,
    WAIT_START = 1,
    START = 2,
    WAIT_PLAYER = 3,         ///< Nobody sits here.
    WAIT_OTHER_PLAYERS = 4,  ///< The rest between two games.
    SHUFFLE = 5,
    WAIT_BET = 6,
    SET_UP_CARD = 7,
    CLOSE_BANKER = 8,  ///< Scored and paid; the clients are playing the result back.
    OPEN_BANKER = 9,
    OPEN_PLAYER = 10,
    COMPARE = 11,
    SHOW_RESULT = 12,
    SETTLE_AMOUNT = 13,
    GAME_OVER = 14,
    WAIT_ALL_SETTLE = 15,
};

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
