#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/house_rules.h"
#include "rules/table_scheme.h"
#include "service/tables/dealer.h"
#include "service/tables/seat.h"

namespace service {

using TableId = std::int32_t;

using poker::kDealsPerGame;

/// A table goes through the states from WAIT_PLAYER to CLOSE_BANKER only; the others are the client's steps.
using Phase = poker::TableState;

/// One table, as a state machine over the clock. People's actions throw a `Refusal` or change a seat; a
/// repeat of an accepted one does neither. Only `advance` moves from phase to phase.
class Table {
public:
    /// Books a deal's result on the people's accounts: all of it, or none and throws.
    using Pay = std::function<void(const std::vector<Payment>&)>;
    /// What the user's seats at other tables have at stake: a seat here may take only the rest of his
    /// balance.
    using HeldElsewhere = std::function<Chips(UserId)>;

    /// All that a table holds beside its id and scheme, as it is written down and read back on a new start.
    struct Record {
        Phase phase = Phase::WAIT_PLAYER;
        int dealIndex = 0;
        double secondsLeft = 0;           ///< Of the phase, when it runs out at all.
        std::optional<double> writtenAt;  ///< On the clock; unknown in the records of earlier versions.
        std::int64_t updatedAt = 0;
        Seats seats;
        Seats scoredSeats;
    };

    /// A phase given back on a new start has at least this long left, so that nobody loses his turn to it.
    /// One in which nobody has a turn runs on the clock instead, so that restarts cannot hold it up.
    static constexpr double kLeastSecondsResumed = 5;
    /// 9999-12-31 23:59:59, the last moment that a time stamp can write: `updatedAt()` keeps below it.
    static constexpr std::int64_t kLatestStamp = 253'402'300'799;

    /// `updatedAt()` starts later than `earlierStamps`.
    Table(TableId id, poker::TableScheme scheme, Dealer& dealer, Pay pay, HeldElsewhere heldElsewhere,
          std::int64_t earlierStamps = 0);

    TableId id() const { return id_; }
    const poker::TableScheme& scheme() const { return scheme_; }
    Phase phase() const { return phase_; }
    int dealIndex() const { return dealIndex_; }
    int bankerPosition() const { return dealIndex_ % kSeatCount; }
    std::int64_t phaseBeganAt() const { return static_cast<std::int64_t>(phaseBeganAt_); }

    /// The seats as the clients are to see them. They stand still throughout `CloseBanker`, with the chips
    /// of before the deal: a client adds the amounts won itself, and would replay the deal on any change.
    const Seats& shownSeats() const { return phase_ == Phase::CLOSE_BANKER ? scoredSeats_ : seats_; }

    /// Moves on by at least a second with every change to what is shown, because a client drops a
    /// document whose time it already holds. On a busy table it runs ahead of the clock.
    std::int64_t updatedAt() const { return updatedAt_; }

    // Coming and going (table_seating.cpp)

    /// What the table is at `now`.
    Record record(double now) const;
    /// Takes up from a record of this table, made before a restart: the phase has the time that it had left
    /// then, and `updatedAt()` is later than every earlier one; a deal's scored result alone keeps the time
    /// of the record, as it shows what the clients hold, and the next change moves on from there. The
    /// record is one that this table could have left (see `flawIn`).
    void resume(const Record& record, double now);
    /// Sends everybody away and forgets the game, with no payment: what nobody has won or lost stays where
    /// it was. The next `updatedAt()` is still later than every earlier one.
    void clear();

    /// Whether the user sits here or waits for a seat, and has not quit.
    bool hosts(UserId user) const;
    bool hasPeople() const;
    /// Everybody who has a seat here or waits for one, those who have quit a deal included.
    std::vector<UserId> people() const;
    bool hasRoom() const;

    void sit(const User& user, int position);
    void quit(UserId user);
    void adjustChips(UserId user, Chips chips);
    /// Takes note of a changed account, whose seat never holds more than its balance, nor, until the cards
    /// are dealt, less than the least bet: such a seat goes to a robot.
    void follow(const User& user);

    /// The user's chips that this deal may take: his seat's, from his bet or the deal until the scoring.
    Chips chipsAtStake(UserId user) const;
    /// Whether the user has been dealt cards that are not yet scored, even if he has quit.
    bool holdsCards(UserId user) const;

    // Playing (table.cpp)

    void bet(UserId user, Chips amount);
    void arrange(UserId user, const Arrangement& arrangement);
    void settle(UserId user);

    /// Ends every phase that is complete or has run out of time by `now`. Only a person's action, or the
    /// clock reaching `deadline()`, can make one complete.
    void advance(double now);
    /// When the phase runs out; never while the table waits for somebody to sit.
    double deadline() const;
    /// Nobody is here, and no game is under way.
    bool isIdle() const;

private:
    bool phaseIsOver(double now) const;
    void beginNextPhase();
    void beginDeal(int index);
    void beginBetting();
    void dealCards();
    void score();
    void beginRest();
    void enter(Phase phase);
    void touch();
    /// Later than every stamp that this table has handed out, before a restart too.
    std::int64_t nextStamp() const;

    Chips leastBet(const Seat& seat) const;
    void betForRobot(Seat& seat);
    void arrangeForAbsent(Seat& seat) const;
    bool cardsAreDealt() const { return phase_ == Phase::SET_UP_CARD || phase_ == Phase::CLOSE_BANKER; }

    const Seat* findSeat(UserId user) const;
    Seat* findSeat(UserId user);
    Seat& seatOf(UserId user);
    /// What of the user's balance his seat here may hold.
    Chips freeChipsOf(const User& user) const;
    Seat freshSeat(const User& user) const;
    void handToRobot(Seat& seat);
    void topUp(Seat& seat);
    /// Tops the seat up from the account, or hands it to a robot when the account cannot pay for it.
    void keepInFunds(Seat& seat);
    void dismissAbsent();
    void prepareSeats();

    TableId id_;
    poker::TableScheme scheme_;
    Dealer& dealer_;
    Pay pay_;
    HeldElsewhere heldElsewhere_;

    Seats seats_;
    Seats scoredSeats_;
    Phase phase_ = Phase::WAIT_PLAYER;
    int dealIndex_ = 0;
    double phaseBeganAt_ = 0;
    std::int64_t updatedAt_;
    /// The next stamp is later than this one, which may be later than `updatedAt_` after a restart.
    std::int64_t earliestStamp_;
};

}  // namespace service
