// Who sits where, in the device's copy of the table.

#include <algorithm>

#include "engine/events/event_bus.h"
#include "game/core/language_manager.h"
#include "game/core/session.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {

// Null when the user only watches, so callers have to test it.
ChinesePokerPlayerSession* ChinesePokerManager::playerSession() {
    return playerSessionFromPlayerID(localUserID());
}

// Searches from the last seat, so the highest position wins if an id appears twice. The pointer
// leads into the table's own seats and must not be kept once they are replaced.
ChinesePokerPlayerSession* ChinesePokerManager::playerSessionFromPlayerID(int userID) {
    const auto seat = std::ranges::find(seats().rbegin(), seats().rend(), userID, &Seat::user_id);
    return seat == seats().rend() ? nullptr : &*seat;
}

bool ChinesePokerManager::userIsOnTable() const {
    return std::ranges::count(seats(), localUserID(), &Seat::user_id) > 0;
}

// Waiting for a robot's seat does not count as being on the table: the seat's user_id is still the
// robot's.
bool ChinesePokerManager::userIsWaiting() const {
    return std::ranges::count(seats(), localUserID(), &Seat::waitingUserID) > 0;
}

// Position 0 means the first seat but also no seat at all; userIsOnTable tells them apart.
int ChinesePokerManager::getPlayerPosition() const {
    const auto seat = std::ranges::find(seats(), localUserID(), &Seat::user_id);
    return seat == seats().end() ? 0 : static_cast<int>(seat - seats().begin());
}

bool ChinesePokerManager::playerIsFirstPlace() {
    const Seat* own = playerSession();
    // A tie does not cost the first place, since only a seat that ranks strictly ahead counts.
    return own && std::ranges::none_of(seats(), [own](const Seat& seat) { return Seat::after(seat, *own); });
}

std::vector<ChinesePokerPlayerSession> ChinesePokerManager::sortedPlayerSessions() const {
    // A copy, because the order of the real seats is their position at the table. Equal seats keep
    // that order.
    std::vector<Seat> sorted = seats();
    std::ranges::stable_sort(sorted, Seat::after);
    return sorted;
}

void ChinesePokerManager::sit(int position, const Player* player) {
    if (Seat* seat = game.seatAt(position)) {
        if (seat->is_empty) {
            assignSession(seat, player);
        } else if (seat->is_robot) {
            // A robot's seat is not taken at once. The session's user, not the player passed in,
            // is noted as waiting for it.
            const Player& user = Session::getInstance().player;
            seat->waitingUserName = user.name;
            seat->waitingUserID = user.player_id;
        }
    }
    // Reached even if the seat was taken or the position does not exist, so the event alone does
    // not prove that anyone sat down.
    stamp();
    engine::EventBus::getInstance().post(ON_PLAYER_SIT);
    sendNotificationIfNeeded(true);
}

void ChinesePokerManager::assignSession(Seat* seat, const Player* player) const {
    seat->user_id = player->player_id;
    seat->name = player->can_translate ? LanguageManager::getString(player->name) : player->name;
    seat->bet = 0;
    // The player brings only what the table allows: with limits of 1000 and 20000, a balance of
    // 500 becomes 1000 and one of 50000 becomes 20000.
    seat->balance = std::clamp(player->balance, game.tableScheme.minBuyIn, game.tableScheme.maxBuyIn);
    seat->buy_in = seat->balance;
    seat->avatar_index = player->avatar_index;
    seat->user = *player;
}

void ChinesePokerManager::up(const Player* player) {
    if (Seat* seat = playerSessionFromPlayerID(player->player_id)) emptySession(seat);
}

void ChinesePokerManager::emptySession(Seat* seat) {
    // Takes the seat out of the searches by user id.
    seat->user_id = 0;
    seat->name.clear();
    seat->balance = 0;
    seat->buy_in = 0;
    seat->is_robot = false;
    seat->is_empty = true;
    seat->waitingUserID = 0;
    seat->waitingUserName.clear();
}

}  // namespace sanvoria
