/*
 * Writes a table as JSON, in full for one viewer or as a short lobby line. `tableDocument` goes
 * through the seats by position, and `seatDocument` decides for each what the viewer may see,
 * going by the phase and by who sits there. The functions only read the table, and take no clock,
 * so equal table state gives an equal document to the same viewer.
 */
#include "service/api/table_document.h"

#include "base/time_stamp.h"
#include "rules/poker.h"
#include "service/api/user_document.h"

namespace service {
namespace {

base::JsonText occupantDocument(const Table& table, const Seat& seat, UserId viewer) {
    if (seat.isEmpty()) return nullptr;
    // Taken from the table alone, so that the document changes only when the table does.
    const Status status{Availability::Playing, table.id(), table.phaseBeganAt()};
    // A copy, so that the balance can be replaced for the document without touching the seat. For
    // a robot the chips at the table stand in as its balance.
    User user = seat.user;
    if (seat.isRobot()) user.balance = seat.chips;
    return userDocument(user, status, viewer);
}

base::JsonText waitingDocument(const std::optional<User>& user) {
    if (!user) return nullptr;
    return base::JsonObject().add("id", user->id).add("name", user->portrait.name);
}

base::JsonObject seatDocument(const Table& table, int position, UserId viewer) {
    const Seat& seat = table.shownSeats()[position];
    const Hand& hand = seat.hand;
    const bool isScored = table.phase() == Phase::CLOSE_BANKER;
    // Everyone else gets an empty arrangement, which hides the declared natural along with the
    // cards. Viewer 7 sees the cards of user 7 in any phase, but those of user 9 only in
    // `CLOSE_BANKER`. New members that give away the cards must be taken from `shown`, not from
    // `hand.arrangement`.
    const Arrangement shown = isScored || seat.user.id == viewer ? hand.arrangement : Arrangement{};
    // "hands" and "scores" stay empty until the scoring even for the viewer's own seat, although
    // he sees his cards.
    return base::JsonObject()
        .add("position", position)
        .add("user_id", seat.user.id)
        .add("user", occupantDocument(table, seat, viewer))
        .add("is_empty", seat.isEmpty())
        .add("is_robot", seat.isRobot())
        .add("waiting_user", waitingDocument(seat.waiting))
        .add("balance", seat.chips)
        .add("buy_in", seat.buyIn)
        .add("state", hand.progress)
        .add("bet", hand.bet)
        .add("cards", shown.cards)
        .add("natural_type", shown.natural)
        .add("is_mis_set", hand.misSet ? 1 : 0)
        .add("hands",
             isScored ? poker::Poker::pokerHandsFromCards(shown.cards) : std::vector<poker::PokerHand>())
        .add("scores", isScored ? std::vector(hand.points.begin(), hand.points.end()) : std::vector<int>())
        .add("amount_won", hand.won);
}

}  // namespace

base::JsonObject tableDocument(const Table& table, UserId viewer) {
    base::JsonArray seats;
    // The order matters: a seat's index in the array equals its "position".
    for (int position = 0; position < kSeatCount; ++position)
        seats.add(seatDocument(table, position, viewer));
    return base::JsonObject()
        .add("id", table.id())
        .add("table_scheme_id", table.scheme().id)
        .add("state", table.phase())
        .add("state_changed_at", base::formatTimeStamp(table.phaseBeganAt()))
        .add("updated_at", base::formatTimeStamp(table.updatedAt()))
        .add("game_index", table.dealIndex())
        .add("banker_position", table.bankerPosition())
        .add("chinese_poker_player_sessions", seats);
}

base::JsonObject lobbyEntry(const Table& table) {
    base::JsonArray users;
    // Empty seats are not skipped, so "users" has one entry for each shown seat.
    for (const Seat& seat : table.shownSeats()) {
        const User& user = seat.user;
        users.add(
            portraitDocument(user.portrait).add("user_id", user.id).add("facebook_id", user.facebookId));
    }
    return base::JsonObject().add("id", table.id()).add("game_index", table.dealIndex()).add("users", users);
}

}  // namespace service
