// What the user does at the table: sit, buy in, bet and hand in his cards.

#include "base/chips.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

/// What a refusal of a seat means, when the table is there.
int sitRefusal(int status) {
    constexpr int kForbidden = 403;
    constexpr int kConflict = 409;
    // tableResult has already picked out an unknown table, so these codes concern the seat itself.
    // Any other status stays a plain failure.
    if (status == kForbidden) return TableEvents::kNotEnoughChips;
    if (status == kConflict) return TableEvents::kSeatTaken;
    return kFailed;
}

}  // namespace

void ChinesePokerManager::sitOnline(int position, const Player*) {
    tableRequest("sit", jsonFromPosition(game.id, position)).send([this, position](const WebAnswer& answer) {
        int result = tableResult(answer);
        // Only a plain failure is looked at more closely; success and kTableClosed pass through.
        if (result == kFailed) result = sitRefusal(answer.status);
        const bool refused = result == kNotEnoughChips || result == kSeatTaken;
        // The seat is looked up again when the answer arrives, because a reset replaces the seats
        // and a pointer taken at sending would dangle. Other failures leave the seat as it is.
        if (Seat* seat = game.seatAt(position); seat && refused) emptySession(seat);
        postResult(ON_PLAYER_SIT_ONLINE, result);
    });
}

void ChinesePokerManager::adjustBalanceTo(int userID, std::int64_t balance) {
    Seat* seat = playerSessionFromPlayerID(userID);
    if (!seat) return;
    // Must come before the balance is overwritten, since the change is measured from the old one.
    // With a buy-in of 800 and a balance of 1,000, a new balance of 1,500 gives a buy-in of 1,300:
    // the win stays 200.
    seat->buy_in = base::addChips(seat->buy_in, base::subtractChips(balance, seat->balance));
    seat->balance = balance;
}

void ChinesePokerManager::adjustBalanceToOnline(int, std::int64_t balance) {
    tableRequest("adjust-balance", jsonFromBalance(game.id, balance))
        .send(announcing(ON_BALANCE_ADJUSTED_ONLINE));
}

void ChinesePokerManager::addBet(int userID, std::int64_t amount) {
    Seat* seat = playerSessionFromPlayerID(userID);
    if (!seat) return;
    seat->bet = base::addChips(seat->bet, amount);
    // Forced, because a bet does not change the table's state and the event would otherwise be
    // held back.
    sendNotificationIfNeeded(true);
}

void ChinesePokerManager::resetBet(int userID) {
    Seat* seat = playerSessionFromPlayerID(userID);
    if (!seat) return;
    seat->bet = 0;
    sendNotificationIfNeeded(true);
}

void ChinesePokerManager::confirmBet(int userID, std::int64_t bet) {
    Seat* seat = playerSessionFromPlayerID(userID);
    if (!seat) return;
    seat->state = Seat::State::BET_CONFIRMED;
    // Replaces the bet instead of adding to it: after chips of 100 and 200, the caller passes 300.
    seat->bet = bet;
    sendNotificationIfNeeded(true);
}

void ChinesePokerManager::confirmBetOnline(int, std::int64_t bet) {
    // The amount comes from the caller, not from the seat, so it must be the one given to
    // confirmBet.
    urgentTableRequest("confirm-bet", jsonFromBet(game.id, bet)).send(announcing(ON_BET_CONFIRMED_ONLINE));
}

void ChinesePokerManager::setUpCards(int userID, poker::NaturalType natural, const std::vector<int>& cards) {
    // An unseated user changes nothing here, but unlike with the bets the event is still posted.
    if (Seat* seat = playerSessionFromPlayerID(userID)) {
        seat->cards = cards;
        seat->natural_type = natural;
        seat->state = Seat::State::CARDS_SET_UP;
    }
    sendNotificationIfNeeded(true);
}

void ChinesePokerManager::setUpCardsOnline(int, poker::NaturalType natural, const std::vector<int>& cards) {
    urgentTableRequest("set-up-cards", jsonFromCards(game.id, cards, natural))
        .send(announcing(ON_CARDS_SET_UP_ONLINE));
}

}  // namespace sanvoria
