/*
 * Turns a table of the client's own types into the JSON text a service would send, and makes seats
 * to put in one. tableDocument walks the seats in order and lets userObject and waitingUser fill
 * the nested objects, each of which is null when its id is 0. The table itself is only read.
 */
#include "support/table_document.h"

#include "base/json_writer.h"
#include "base/time_stamp.h"

namespace support {
namespace {

using base::JsonObject;
using base::JsonText;

// Name and avatar come from the seat itself, but the balance is the user's own, which can differ
// from the seat's balance written by tableDocument.
JsonText userObject(const sanvoria::ChinesePokerPlayerSession& seat) {
    if (seat.user_id == 0) return nullptr;
    return JsonObject()
        .add("id", seat.user_id)
        .add("name", seat.name)
        .add("avatar_index", seat.avatar_index)
        .add("balance", seat.user.balance)
        .add("picture_url", seat.user.picture_url)
        .add("avatar_mode", seat.user.avatar_mode)
        .add("facebook_id", seat.user.facebook_id)
        .add("status", JsonObject()
                           .add("chinese_poker_game_id", seat.user.chinese_poker_game_id)
                           .add("health_checked_at", base::formatTimeStamp(seat.user.health_checked_at))
                           .add("status", seat.user.status));
}

JsonText waitingUser(const sanvoria::ChinesePokerPlayerSession& seat) {
    if (seat.waitingUserID == 0) return nullptr;
    return JsonObject().add("id", seat.waitingUserID).add("name", seat.waitingUserName);
}

}  // namespace

std::string tableDocument(const sanvoria::ChinesePokerGame& table) {
    base::JsonArray seats;
    // The written position is the index in the array, from 0, so the order of the seats is part of
    // the document.
    for (int position = 0; const auto& seat : table.chinese_poker_player_sessions) {
        seats.add(JsonObject()
                      .add("position", position++)
                      .add("user_id", seat.user_id)
                      .add("user", userObject(seat))
                      .add("bet", seat.bet)
                      .add("state", seat.state)
                      .add("balance", seat.balance)
                      .add("natural_type", seat.natural_type)
                      .add("amount_won", seat.amount_won)
                      .add("is_mis_set", seat.is_mis_set ? 1 : 0)
                      .add("is_empty", seat.is_empty)
                      .add("is_robot", seat.is_robot)
                      .add("buy_in", seat.buy_in)
                      .add("waiting_user", waitingUser(seat))
                      .add("cards", seat.cards)
                      .add("scores", seat.scores)
                      .add("hands", seat.hands));
    }
    return JsonObject()
        .add("id", table.id)
        .add("updated_at", base::formatTimeStamp(table.updated_at))
        .add("state", table.state)
        .add("state_changed_at", base::formatTimeStamp(table.state_changed_at))
        .add("game_index", table.game_index)
        .add("banker_position", table.banker_position)
        .add("table_scheme_id", table.tableScheme.id)
        .add("chinese_poker_player_sessions", seats)
        .text();
}

// Sets the seat's own fields but not seat.user, so a caller who needs the user's id or name there
// fills them in, as seatFourPlayers does.
sanvoria::ChinesePokerPlayerSession takenSeat(int userID) {
    sanvoria::ChinesePokerPlayerSession seat;
    seat.user_id = userID;
    seat.name = "Player " + std::to_string(userID);
    seat.is_empty = false;
    seat.balance = seat.buy_in = 1000;
    // Thirteen different codes, the same on every call, so two taken seats hold equal hands until
    // the caller changes one.
    seat.cards = {0, 14, 28, 3, 17, 31, 45, 7, 21, 35, 49, 11, 25};
    return seat;
}

}  // namespace support
