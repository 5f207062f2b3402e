#pragma once

#include <string_view>

namespace sanvoria {

/// The events of the table client, which listeners name as `ChinesePokerManager::ON_GAME_UPDATED`.
struct TableEvents {
    // Notices, without user data.

    static constexpr std::string_view ON_GAME_UPDATED = "ON_GAME_UPDATED";
    static constexpr std::string_view ON_PLAYER_SIT = "ON_PLAYER_SIT";
    /// A poll failed, or a settlement failed for the third time.
    static constexpr std::string_view NETWORK_ERROR = "NETWORK_ERROR";
    /// A poll has been answered after one failed.
    static constexpr std::string_view ON_TABLE_REACHED = "ON_TABLE_REACHED";
    /// The service knows no table by this id: it has closed, for good.
    static constexpr std::string_view ON_TABLE_CLOSED = "ON_TABLE_CLOSED";
    static constexpr std::string_view ON_MESSAGE_SENT = "ON_MESSAGE_SENT";
    static constexpr std::string_view ON_MESSAGE_RECEIVED = "ON_MESSAGE_RECEIVED";
    static constexpr std::string_view ON_GUEST_MESSAGE_RECEIVED = "ON_GUEST_MESSAGE_RECEIVED";
    static constexpr std::string_view ON_MESSAGES_UPDATED_SUCCESS = "ON_MESSAGES_UPDATED_SUCCESS";
    static constexpr std::string_view ON_MESSAGES_UPDATED_NETWORK_ERROR = "ON_MESSAGES_UPDATED_NETWORK_ERROR";

    // Results of requests: `kSucceeded` or `kFailed`, unless more is said. Those of the table's own requests
    // may also be `kTableClosed`, when the service knows no table by that id: it has closed, for good.

    static constexpr std::string_view ON_GAME_RECEIVED = "ON_GAME_RECEIVED";
    static constexpr std::string_view ON_TIME_RECEIVED = "ON_TIME_RECEIVED";
    static constexpr std::string_view ON_GAMES_RECEIVED = "ON_GAMES_RECEIVED";
    static constexpr std::string_view ON_BET_CONFIRMED_ONLINE = "ON_BET_CONFIRMED_ONLINE";
    static constexpr std::string_view ON_BALANCE_ADJUSTED_ONLINE = "ON_BALANCE_ADJUSTED_ONLINE";
    static constexpr std::string_view ON_CARDS_SET_UP_ONLINE = "ON_CARDS_SET_UP_ONLINE";
    static constexpr std::string_view ON_AMOUNT_SETTLED_ONLINE = "ON_AMOUNT_SETTLED_ONLINE";
    static constexpr std::string_view ON_PLAYER_QUIT_ONLINE = "ON_PLAYER_QUIT_ONLINE";

    static constexpr std::string_view ON_GAME_ENTERED = "ON_GAME_ENTERED";
    /// Apart from every other result.
    static constexpr int kTableClosed = 4;

    /// May also be `kNoTableAvailable`. `Event::word(1)` is the id of the table that was found last.
    static constexpr std::string_view ON_GAME_ID_RECEIVED = "ON_GAME_ID_RECEIVED";
    static constexpr int kNoTableAvailable = 2;

    /// May also be one of the two refusals, after which the client has already emptied the seat.
    static constexpr std::string_view ON_PLAYER_SIT_ONLINE = "ON_PLAYER_SIT_ONLINE";
    static constexpr int kNotEnoughChips = 2;
    static constexpr int kSeatTaken = 3;

    // Names for the table screen's listeners; the client posts none of them.

    static constexpr std::string_view ON_PLAYER_QUIT = "ON_PLAYER_QUIT";
    static constexpr std::string_view ON_PLAYER_QUIT_CONFIRMED = "ON_PLAYER_QUIT_CONFIRMED";
    static constexpr std::string_view ON_PLAYER_QUIT_NETWORK_ERROR = "ON_PLAYER_QUIT_NETWORK_ERROR";
    static constexpr std::string_view ON_PLAYER_STAND_UP_CONFIRMED = "ON_PLAYER_STAND_UP_CONFIRMED";
    static constexpr std::string_view ON_PLAYER_STAND_UP_NETWORK_ERROR = "ON_PLAYER_STAND_UP_NETWORK_ERROR";
};

}  // namespace sanvoria
