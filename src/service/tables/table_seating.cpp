/*
 * Decides who has each seat of a table, with how many chips, and who waits for one. A newcomer
 * takes an empty seat at once, or waits behind a robot until prepareSeats swaps them in. Whoever
 * quits gives way to a robot, at once or, while cards are dealt, later through dismissAbsent.
 * Chips are measured against what the account has free of other tables, and a seat too poor to bet
 * is topped up or handed over.
 */
#include <algorithm>

#include "service/refusal.h"
#include "service/tables/table.h"

namespace service {
namespace {

bool isAwaitedBy(const Seat& seat, UserId user) {
    return seat.waiting && seat.waiting->id == user;
}

bool isHeldBy(const Seat& seat, UserId user) {
    return (seat.isAttended() && seat.user.id == user) || isAwaitedBy(seat, user);
}

bool isFree(const Seat& seat) {
    return !seat.isPerson() && !seat.waiting;
}

/// The seat of the user, or null; const or not as the seats are.
template <class AllSeats>
auto* seatIn(AllSeats& seats, UserId user) {
    const auto seat = std::ranges::find(seats, user, [](const Seat& each) { return each.user.id; });
    return seat == seats.end() ? nullptr : &*seat;
}

}  // namespace

bool Table::hosts(UserId user) const {
    return std::ranges::any_of(seats_, [&](const Seat& seat) { return isHeldBy(seat, user); });
}

bool Table::hasPeople() const {
    return std::ranges::any_of(seats_, [](const Seat& seat) { return seat.isAttended() || seat.waiting; });
}

std::vector<UserId> Table::people() const {
    std::vector<UserId> people;
    for (const Seat& seat : seats_) {
        if (seat.isPerson()) people.push_back(seat.user.id);
        if (seat.waiting) people.push_back(seat.waiting->id);
    }
    return people;
}

bool Table::hasRoom() const {
    return std::ranges::any_of(seats_, isFree);
}

void Table::sit(const User& user, int position) {
    require(position >= 0 && position < kSeatCount, Fault::Invalid, "no such seat");
    Seat& seat = seats_[position];
    // Asking again for the seat one already holds does nothing. This comes first, or the rule of
    // one seat would refuse it.
    if (isHeldBy(seat, user.id)) return;
    require(!hosts(user.id), Fault::Conflict, "one seat is enough");
    // The user's own seat, no longer attended: taking it back keeps its chips and hand, and so
    // asks for no new buy-in.
    if (seat.user.id == user.id) {
        seat.leaving = false;
        return;
    }
    require(freeChipsOf(user) >= scheme_.minBuyIn, Fault::Forbidden,
            "not enough chips for this table beside those at stake at others");
    require(isFree(seat), Fault::Conflict, "the seat is taken");

    if (seat.isEmpty()) {
        seat = freshSeat(user);
    } else {
        seat.waiting = user;
    }
    touch();
}

void Table::quit(UserId user) {
    if (!hosts(user)) return;
    for (Seat& seat : seats_) {
        if (isAwaitedBy(seat, user)) seat.waiting.reset();
        if (seat.user.id != user) continue;
        // With cards dealt the seat stays the user's, hand and all, and is only marked for
        // dismissAbsent to hand over.
        if (cardsAreDealt()) {
            seat.leaving = true;
            arrangeForAbsent(seat);
        } else {
            handToRobot(seat);
        }
    }
    touch();
}

void Table::adjustChips(UserId user, Chips chips) {
    Seat& seat = seatOf(user);
    if (chips == seat.chips) return;
    require(!cardsAreDealt(), Fault::Conflict, "the cards are dealt");
    require(chips >= scheme_.minBuyIn && chips <= std::min(scheme_.maxBuyIn, freeChipsOf(seat.user)),
            Fault::Invalid, "the amount is outside the buy-in range or the chips free of other tables");

    seat.setChips(chips);
    // Lets dismissAbsent spare the seat, which it would otherwise give to a robot.
    seat.hand.heardFrom = true;
    touch();
}

void Table::follow(const User& user) {
    for (Seat& seat : seats_) {
        if (isAwaitedBy(seat, user.id) && seat.waiting != user) {
            seat.waiting = user;
            touch();
        }
        if (seat.user.id == user.id && seat.user != user) {
            seat.user = user;
            // Chips are cut to what is free but not raised: 500 become 300 when 300 are free, and
            // stay 500 when 800 are.
            seat.setChips(std::min(seat.chips, freeChipsOf(user)));
            if (!cardsAreDealt()) keepInFunds(seat);
            touch();
        }
    }
}

Chips Table::chipsAtStake(UserId user) const {
    const Seat* seat = findSeat(user);
    if (!seat) return 0;
    // During the betting only a confirmed bet ties chips down, and then all of the seat's, not
    // just the bet.
    const bool hasBet = phase_ == Phase::WAIT_BET && seat->hand.progress == Progress::BetConfirmed;
    return hasBet || phase_ == Phase::SET_UP_CARD ? seat->chips : 0;
}

bool Table::holdsCards(UserId user) const {
    return phase_ == Phase::SET_UP_CARD && findSeat(user) != nullptr;
}

const Seat* Table::findSeat(UserId user) const {
    return seatIn(seats_, user);
}

Seat* Table::findSeat(UserId user) {
    return seatIn(seats_, user);
}

Seat& Table::seatOf(UserId user) {
    Seat* seat = findSeat(user);
    require(seat != nullptr, Fault::Forbidden, "not seated at this table");
    return *seat;
}

Chips Table::freeChipsOf(const User& user) const {
    // A balance of 1000 with 300 held elsewhere leaves 700; with 1200 held it leaves 0, not -200.
    return std::max<Chips>(user.balance - heldElsewhere_(user.id), 0);
}

Seat Table::freshSeat(const User& user) const {
    const Chips chips =
        user.id == kRobotId ? scheme_.maxBuyIn : std::min(freeChipsOf(user), scheme_.maxBuyIn);
    return {.user = user, .chips = chips, .buyIn = chips};
}

/// The robot carries on with the seat's total, so that the others' standings stay as they are.
void Table::handToRobot(Seat& seat) {
    // The new seat is built from the old chips before it replaces them; hand, leaving and waiting
    // fall back to their defaults.
    seat = {.user = robotUser(), .chips = seat.chips, .buyIn = seat.buyIn};
    topUp(seat);
    if (phase_ == Phase::WAIT_BET) betForRobot(seat);
}

void Table::topUp(Seat& seat) {
    if (seat.chips < scheme_.minBet) seat.setChips(scheme_.minBuyIn);
}

/// A seat that cannot cover the least bet would be dealt in with nothing to lose.
void Table::keepInFunds(Seat& seat) {
    // With a least bet of 10 and a buy-in of 100, a person down to 4 chips goes on with 100 if at
    // least 100 are free, and else gives way to a robot, which gets the 100.
    if (seat.isPerson() && seat.chips < scheme_.minBet && freeChipsOf(seat.user) < scheme_.minBuyIn)
        handToRobot(seat);
    topUp(seat);
}

void Table::dismissAbsent() {
    for (Seat& seat : seats_) {
        // heardFrom is part of the hand, which prepareSeats clears, so it speaks of the time since
        // then.
        if (seat.isPerson() && (seat.leaving || !seat.hand.heardFrom)) handToRobot(seat);
    }
}

/// Leaves every seat taken, able to bet, and with nothing of the last deal.
void Table::prepareSeats() {
    const auto canBuyIn = [&](const User& user) { return freeChipsOf(user) >= scheme_.minBuyIn; };
    for (Seat& seat : seats_) {
        if (seat.isEmpty()) seat = freshSeat(robotUser());
        // Asked again because the chips that sufficed in sit may be tied down by now; whoever
        // falls short loses the wait on the next line.
        if (seat.waiting && canBuyIn(*seat.waiting)) seat = freshSeat(*seat.waiting);
        seat.waiting.reset();

        keepInFunds(seat);
        // Comes after keepInFunds, so that a top-up before the first deal is part of the buy-in.
        if (dealIndex_ == 0) seat.buyIn = seat.chips;
        seat.hand = {};
    }
}

}  // namespace service
