/*
 * Drives a table through its phases: waiting, shuffling, betting, arranging and scoring, with a
 * rest after the last deal of a game. `bet`, `arrange` and `settle` only mark a hand; `advance`
 * asks `phaseIsOver` and leaves the step to `beginNextPhase`, whose steps end in `enter`. Bets and
 * cards of robots and absent people are filled in on the way, so a deal does not wait for them
 * forever. After scoring, `seats_` goes on with the new chips while `scoredSeats_` keeps the deal
 * as it was played.
 */
#include "service/tables/table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/chips.h"
#include "rules/poker_master.h"
#include "service/refusal.h"
#include "service/tables/scoring.h"
#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr double kShuffleSeconds = 1;
constexpr double kBettingSeconds = poker::kBetting.servedSeconds();
constexpr double kArrangingSeconds = poker::kArranging.servedSeconds();
constexpr double kSettlingSeconds = 45;
constexpr double kRestSeconds = 20;

/// A robot bets up to this many times the minimum.
constexpr unsigned kBoldestRobotBet = 4;

/// Whether the phase waits for nobody's turn: its time runs on across a restart. A scored deal only waits
/// for the clients to say that they have shown it, which one that lost its word in the outage never does.
bool runsOnTheClock(Phase phase) {
    return phase == Phase::SHUFFLE || phase == Phase::CLOSE_BANKER || phase == Phase::WAIT_OTHER_PLAYERS;
}

double secondsOf(Phase phase) {
    switch (phase) {
        case Phase::WAIT_PLAYER: break;
        case Phase::SHUFFLE: return kShuffleSeconds;
        case Phase::WAIT_BET: return kBettingSeconds;
        case Phase::SET_UP_CARD: return kArrangingSeconds;
        case Phase::CLOSE_BANKER: return kSettlingSeconds;
        case Phase::WAIT_OTHER_PLAYERS: return kRestSeconds;
        default: break;  // The client's own steps, which a table never enters.
    }
    // An endless phase has a deadline that no clock reaches; `record` and `resume` test for this
    // infinity.
    return std::numeric_limits<double>::infinity();
}

/// Stops at the latest stamp rather than overflow.
std::int64_t stampAfter(std::int64_t stamp) {
    const std::int64_t next = stamp < Table::kLatestStamp ? stamp + 1 : Table::kLatestStamp;
    // The clock or one past the last stamp, whichever is later: after 100 at time 105 comes 105,
    // after 110 at the same time comes 111.
    return std::max(next, std::min(nowInWholeSeconds(), Table::kLatestStamp));
}

void confirmBet(Hand& hand, Chips amount) {
    hand.bet = amount;
    hand.progress = Progress::BetConfirmed;
}

}  // namespace

Table::Table(TableId id, poker::TableScheme scheme, Dealer& dealer, Pay pay, HeldElsewhere heldElsewhere,
             std::int64_t earlierStamps)
    : id_(id),
      scheme_(scheme),
      dealer_(dealer),
      pay_(std::move(pay)),
      heldElsewhere_(std::move(heldElsewhere)),
      updatedAt_(std::min(earlierStamps, kLatestStamp)),
      earliestStamp_(updatedAt_) {
    // Runs after the stamps are initialised, since `enter` draws the next stamp from them.
    enter(Phase::WAIT_PLAYER);
}

void Table::bet(UserId user, Chips amount) {
    Seat& seat = seatOf(user);
    // Checked before the phase, so that a repeated bet is still accepted quietly after the betting
    // has closed.
    if (seat.hand.progress != Progress::NoAction) {
        require(amount == seat.hand.bet, Fault::Conflict, "another bet stands");
        return;
    }
    require(phase_ == Phase::WAIT_BET, Fault::Conflict, "no bets are being taken");
    const Chips least = leastBet(seat);
    // Where the least bet is 0, as it is for the banker, 0 is also the only bet.
    const Chips most = least == 0 ? 0 : std::min(scheme_.maxBet, seat.chips);
    require(amount >= least && amount <= most, Fault::Invalid, "the bet is outside the stakes or the chips");

    confirmBet(seat.hand, amount);
    seat.hand.heardFrom = true;
    touch();
}

void Table::arrange(UserId user, const Arrangement& arrangement) {
    Seat& seat = seatOf(user);
    Hand& hand = seat.hand;
    const bool isAwaited = phase_ == Phase::SET_UP_CARD && hand.progress != Progress::CardsSetUp;
    const bool isAsDealt = std::ranges::is_permutation(arrangement.cards, hand.arrangement.cards);
    // A late repeat of the last accepted arrangement is dropped without an error, even in a later
    // deal. If the cards now dealt happen to be the same ones, it counts as a new arrangement
    // instead.
    if (!(isAwaited && isAsDealt) && arrangement == seat.lastAccepted) return;

    require(isAwaited, Fault::Conflict, "no arrangement is awaited");
    require(isAsDealt, Fault::Invalid, "these are not the cards dealt");
    require(arrangement.natural == poker::NaturalType::NO_NATURAL ||
                poker::Poker::isNatural(arrangement.cards, arrangement.natural),
            Fault::Invalid, "the cards do not form that natural");

    seat.lastAccepted = hand.arrangement = arrangement;
    hand.progress = Progress::CardsSetUp;
    hand.heardFrom = true;
    touch();
}

// Neither throws nor draws a stamp: a late or repeated word does no harm, and what clients are
// shown has not changed.
void Table::settle(UserId user) {
    Seat* seat = findSeat(user);
    if (!seat || phase_ != Phase::CLOSE_BANKER) return;
    seat->hand.settled = true;
    seat->hand.heardFrom = true;
}

// Loops because a phase may be complete as soon as it begins. An exception from `pay_` passes
// through here with the phase unchanged, so the next call tries the scoring again.
void Table::advance(double now) {
    while (phaseIsOver(now)) beginNextPhase();
}

double Table::deadline() const {
    return phaseBeganAt_ + secondsOf(phase_);
}

Table::Record Table::record(double now) const {
    const double left = deadline() - now;
    return {.phase = phase_,
            .dealIndex = dealIndex_,
            .secondsLeft = std::isfinite(left) ? std::max(left, 0.0) : 0,
            .writtenAt = now,
            .updatedAt = updatedAt_,
            .seats = seats_,
            .scoredSeats = scoredSeats_};
}

void Table::resume(const Record& record, double now) {
    phase_ = record.phase;
    dealIndex_ = record.dealIndex;
    seats_ = record.seats;
    scoredSeats_ = record.scoredSeats;
    // A deal's result stands still until the next deal, and clients replay it on any later time: they keep
    // the one they hold. Every other phase may have moved its countdown, which a later time brings them.
    earliestStamp_ = std::max(updatedAt_, record.updatedAt);
    updatedAt_ = phase_ == Phase::CLOSE_BANKER ? record.updatedAt : nextStamp();
    const double length = secondsOf(phase_);
    // Betting with 2 seconds left resumes with 5. The inner minimum keeps the lower bound from
    // exceeding the length of a phase shorter than that.
    double left = std::clamp(record.secondsLeft, std::min(kLeastSecondsResumed, length), length);
    if (runsOnTheClock(phase_) && record.writtenAt) {
        // A clock that was set back counts as no time passed. With 30 seconds left and 12 gone
        // since the writing, 18 remain.
        const double since = std::max(now - *record.writtenAt, 0.0);
        left = std::clamp(record.secondsLeft - since, 0.0, length);
    }
    // Moves the beginning into the past so that `deadline()` falls at `now + left`: 18 seconds
    // left of 45 means it began 27 seconds ago.
    phaseBeganAt_ = std::isfinite(length) ? now + left - length : now;
}

void Table::clear() {
    seats_ = {};
    scoredSeats_ = {};
    dealIndex_ = 0;
    enter(Phase::WAIT_PLAYER);
}

bool Table::isIdle() const {
    return phase_ == Phase::WAIT_PLAYER && !hasPeople();
}

bool Table::phaseIsOver(double now) const {
    if (now >= deadline()) return true;
    const auto allHave = [&](Progress progress) {
        // Looks at robots' seats too; they have bet before the betting opens and are set up as the
        // cards are dealt, so they hold nothing up.
        return std::ranges::all_of(seats_, [&](const Seat& seat) { return seat.hand.progress == progress; });
    };
    const auto isSettling = [](const Seat& seat) { return seat.isAttended() && !seat.hand.settled; };

    switch (phase_) {
        case Phase::WAIT_PLAYER: return hasPeople();
        case Phase::SHUFFLE:
        case Phase::WAIT_OTHER_PLAYERS: return !hasPeople();
        case Phase::WAIT_BET: return allHave(Progress::BetConfirmed);
        case Phase::SET_UP_CARD: return allHave(Progress::CardsSetUp);
        // Waits only for people who have not quit.
        case Phase::CLOSE_BANKER: return std::ranges::none_of(seats_, isSettling);
        default: break;
    }
    return false;
}

void Table::beginNextPhase() {
    switch (phase_) {
        case Phase::WAIT_PLAYER:
        case Phase::WAIT_OTHER_PLAYERS: return beginDeal(0);
        case Phase::SHUFFLE: return beginBetting();
        case Phase::WAIT_BET: return dealCards();
        case Phase::SET_UP_CARD: return score();
        case Phase::CLOSE_BANKER:
            dismissAbsent();
            return dealIndex_ + 1 < kDealsPerGame ? beginDeal(dealIndex_ + 1) : beginRest();
        default: return;
    }
}

void Table::beginDeal(int index) {
    dealIndex_ = index;
    prepareSeats();
    // Asked after the seats are prepared. With nobody left, the table is emptied and waits, rather
    // than let robots play among themselves.
    if (hasPeople()) return enter(Phase::SHUFFLE);

    seats_ = {};
    dealIndex_ = 0;
    enter(Phase::WAIT_PLAYER);
}

void Table::beginBetting() {
    for (Seat& seat : seats_) {
        if (seat.isRobot()) betForRobot(seat);
    }
    enter(Phase::WAIT_BET);
}

void Table::dealCards() {
    const poker::CardList deck = dealer_.shuffle();
    auto next = deck.begin();
    for (Seat& seat : seats_) {
        // Whoever let the time run out bets the minimum, or 0 as banker. `heardFrom` stays false,
        // which tells this from a bet of his own.
        if (seat.hand.progress == Progress::NoAction) confirmBet(seat.hand, leastBet(seat));
        seat.hand.arrangement.cards.assign(next, next + poker::kArrangementSize);
        next += poker::kArrangementSize;
        if (seat.isRobot()) arrangeForAbsent(seat);
    }
    enter(Phase::SET_UP_CARD);
}

void Table::score() {
    // On a copy: when the accounts cannot be written, the table stays as it is and tries again.
    Seats scored = seats_;
    for (Seat& seat : scored) arrangeForAbsent(seat);
    scoreDeal(scored, bankerPosition(), scheme_.ranking());

    std::vector<Payment> payments;
    for (const Seat& seat : scored) {
        if (seat.isPerson()) payments.push_back({seat.user.id, seat.hand.won});
    }
    // Must come before any member changes: if it throws, the seats and the phase are as before,
    // and nobody is paid twice or shown an unpaid result.
    pay_(payments);

    // Copied before the chips are added, so `scoredSeats_` keeps the amounts from before the deal
    // that clients add the wins to.
    seats_ = scoredSeats_ = scored;
    for (Seat& seat : seats_) {
        seat.chips = base::addChips(seat.chips, seat.hand.won);
        if (seat.isPerson()) seat.user.balance = base::addChips(seat.user.balance, seat.hand.won);
    }
    enter(Phase::CLOSE_BANKER);
}

void Table::beginRest() {
    // `lastAccepted` lies outside the hand and survives this.
    for (Seat& seat : seats_) seat.hand = {};
    enter(Phase::WAIT_OTHER_PLAYERS);
}

void Table::enter(Phase phase) {
    updatedAt_ = nextStamp();
    phase_ = phase;
    phaseBeganAt_ = base::now();
}

void Table::touch() {
    // While a scored deal is shown, `shownSeats()` does not change, and a new stamp would make
    // clients replay it.
    if (phase_ != Phase::CLOSE_BANKER) updatedAt_ = nextStamp();
}

std::int64_t Table::nextStamp() const {
    // After resuming a scored deal, `updatedAt_` may be the older of the two: with 200 shown and
    // 205 handed out before, the next stamp is at least 206.
    return stampAfter(std::max(updatedAt_, earliestStamp_));
}

Chips Table::leastBet(const Seat& seat) const {
    // Knows the banker by his address, so the seat must be an element of `seats_`; a copy would be
    // taken for a player.
    return &seat == &seats_[bankerPosition()] ? 0 : scheme_.minBet;
}

void Table::betForRobot(Seat& seat) {
    // One to four times the minimum, cut to the robot's chips; a robot banker gets 0.
    confirmBet(seat.hand, std::min(leastBet(seat) * (1 + dealer_.pickBelow(kBoldestRobotBet)), seat.chips));
}

void Table::arrangeForAbsent(Seat& seat) const {
    if (seat.hand.progress == Progress::CardsSetUp) return;
    // Reorders the cards in place and leaves `natural` alone, so an absent person or a robot
    // declares none.
    poker::PokerMaster(scheme_.ranking()).makeCards(seat.hand.arrangement.cards);
    seat.hand.progress = Progress::CardsSetUp;
}

}  // namespace service
