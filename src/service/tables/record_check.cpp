/*
 * Judges whether a saved table record could have come from real play, and words the first flaw it
 * meets. `Checker` goes over the owners, accounts and chips of the seats first, then over their
 * hands: bare ones before the deal, thirteen cards and a fitting bet after it. A scored deal is
 * also scored again and compared with what the record says. The seats are visited in order and
 * share the sets of accounts and the mask of dealt cards, so a duplicate is reported at the later
 * seat.
 */
#include "service/tables/record_check.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "base/chips.h"
#include "rules/arrangement.h"
#include "rules/poker.h"
#include "service/tables/scoring.h"

namespace service {
namespace {

using Flaw = std::optional<std::string>;

// The phases in which every seat must hold cards; in any other phase a single card is a flaw.
bool isDealt(Phase phase) {
    return phase == Phase::SET_UP_CARD || phase == Phase::CLOSE_BANKER;
}

std::string seatNamed(std::size_t position) {
    return "seat " + std::to_string(position) + " ";
}

/// The account itself, rather than another that has been given its seat: an id alone could be any.
bool isSameAccount(const User& recorded, const User& account) {
    // Both fields are compared with the account now found under the same id, so an id that was
    // given out anew does not pass for its earlier owner.
    return recorded.createdAt == account.createdAt && recorded.portrait.name == account.portrait.name;
}

class Checker {
public:
    Checker(const Table::Record& record, const RecordWitness& witness) : record_(record), witness_(witness) {}

    // Returns at the first flaw. `seatFlaw` runs over all seats before any hand is looked at,
    // since it fills the sets of accounts as it goes; call this once for each `Checker`, or the
    // second run would find everybody seated twice.
    Flaw flaw() {
        if (record_.updatedAt > Table::kLatestStamp) return "its time stamp is past the last one";
        for (std::size_t position = 0; position < record_.seats.size(); ++position) {
            if (Flaw flaw = seatFlaw(record_.seats[position])) return seatNamed(position) + *flaw;
        }
        if (!isDealt(record_.phase)) {
            for (std::size_t position = 0; position < record_.seats.size(); ++position) {
                if (Flaw flaw = undealtHandFlaw(record_.seats[position], position))
                    return seatNamed(position) + *flaw;
            }
            return std::nullopt;
        }
        // What the deal was dealt and bet with: the scored seats, once the deal is scored.
        const bool isScored = record_.phase == Phase::CLOSE_BANKER;
        // Bets are limited by the chips held before the scoring. Someone with 100 chips who bet 80
        // and lost them now holds 20: his bet passes against the scored seat's 100, but would fail
        // against the 20.
        const Seats& dealt = isScored ? record_.scoredSeats : record_.seats;
        // One bit for each card code, carried from seat to seat to catch a card that was dealt
        // twice.
        std::uint64_t dealtCards = 0;
        for (std::size_t position = 0; position < dealt.size(); ++position) {
            if (Flaw flaw = dealtHandFlaw(dealt[position], position, dealtCards))
                return seatNamed(position) + *flaw;
            if (isScored && !isScoredAs(record_.seats[position], dealt[position]))
                return seatNamed(position) + "is not the seat that was scored";
        }
        // Comes last, because the scoring is only worth repeating on hands and bets that have
        // passed the checks above.
        if (isScored && !isScoredRight(dealt)) return "the deal was not scored as its cards and bets are";
        return std::nullopt;
    }

private:
    Flaw seatFlaw(const Seat& seat) {
        const UserId id = seat.user.id;
        // Zero marks an empty seat, `kRobotId` a robot and anything above it a person, so negative
        // ids and those in between belong to nobody.
        if (id < 0 || (id > 0 && id < kRobotId)) return "is given to no account";
        if (seat.chips > base::kMostChips || seat.buyIn > base::kMostChips) return "holds too many chips";
        if (seat.isEmpty()) {
            if (seat.chips != 0 || seat.waiting || seat.leaving) return "is empty, yet held";
            return isDealt(record_.phase) ? Flaw("is empty, yet dealt in") : std::nullopt;
        }
        // Only a robot keeps a seat warm for somebody. The one who waits counts as a host already,
        // so he is checked as strictly as one who sits.
        if (seat.waiting) {
            if (!seat.isRobot()) return "is awaited, yet not a robot's";
            if (Flaw flaw = personFlaw(*seat.waiting, true)) return "is awaited by " + *flaw;
        }
        // Robots leave here, before the sets and the accounts: they all share one id, and several
        // may sit at a table.
        if (seat.isRobot()) return seat.leaving ? Flaw("is a robot's, yet left") : std::nullopt;
        // Takes in those who have quit too, unlike `hosts_`. One who quit with his cards out and
        // waits for another seat is therefore once in each set, which is allowed.
        if (!seated_.insert(id).second) return "is held by an account that holds another";
        if (Flaw flaw = personFlaw(seat.user, !seat.leaving)) return "is held by " + *flaw;

        const std::optional<User> account = witness_.account(id);
        if (!account) {
            // Only a seat that was left with its cards out outlives its account, until the scores go.
            const bool isLeftScored = seat.leaving && record_.phase == Phase::CLOSE_BANKER;
            return isLeftScored ? std::nullopt : Flaw("is held by an account that is gone");
        }
        // With a balance of 500 and 300 held at other tables, this seat may hold 200. When the
        // other tables hold more than the balance, the result stops at 0 and only a seat without
        // chips passes.
        const Chips free = std::max<Chips>(account->balance - witness_.heldElsewhere(id), 0);
        if (seat.chips > free) return "holds more chips than its account has free of its other seats";
        return std::nullopt;
    }

    /// Of one who holds a seat or waits for one: his account. A host, who has not quit, is a host nowhere
    /// else; one who quits with his cards out may wait for another seat.
    Flaw personFlaw(const User& user, bool isHost) {
        const std::string named = "account " + std::to_string(user.id);
        if (user.id <= kRobotId) return "no account";
        // The insertion is itself the test for a duplicate, and `isHost` comes first so that one
        // who has quit is not entered.
        if (isHost && !hosts_.insert(user.id).second) return named + ", who sits twice at the table";
        if (isHost && witness_.isHostedElsewhere(user.id)) return named + ", who sits at another table";
        const std::optional<User> account = witness_.account(user.id);
        if (account && !isSameAccount(user, *account)) return named + ", which never sat there";
        // A missing account is a flaw here only for a host; for one who has quit, `seatFlaw`
        // decides by the phase.
        if (!account && isHost) return named + ", which is gone";
        return std::nullopt;
    }

    Flaw betFlaw(const Seat& seat, std::size_t position) const {
        const Hand& hand = seat.hand;
        // The bank moves on by one seat with each deal: with four seats, deal 5 has its banker at
        // seat 1.
        const bool isBanker = static_cast<int>(position) == record_.dealIndex % kSeatCount;
        const Chips least = isBanker ? 0 : witness_.scheme.minBet;
        // The banker bets exactly 0. With stakes of 10 to 100, a player with 60 chips may bet 10
        // to 60, and one with fewer than 10 has no valid bet at all.
        const Chips most = isBanker ? 0 : std::min(witness_.scheme.maxBet, seat.chips);
        if (hand.bet < least || hand.bet > most) return "bets outside the stakes or its chips";
        return std::nullopt;
    }

    Flaw undealtHandFlaw(const Seat& seat, std::size_t position) const {
        const Hand& hand = seat.hand;
        if (!hand.arrangement.cards.empty() || hand.arrangement.natural != poker::NaturalType::NO_NATURAL)
            return "holds cards before the deal";
        // A bet is written together with the step to `BetConfirmed`, so a hand without action can
        // have none.
        if (hand.progress == Progress::NoAction)
            return hand.bet == 0 ? std::nullopt : Flaw("bets unconfirmed");
        // Confirmed bets without cards exist only while bets are being taken; dealing ends that
        // phase, and the resting table has cleared its hands.
        if (hand.progress == Progress::BetConfirmed && record_.phase == Phase::WAIT_BET)
            return betFlaw(seat, position);
        return "has gone further than the deal";
    }

    // Adds this seat's cards to `dealtCards`, so the caller must pass the same mask for every seat
    // of the deal and start it at zero.
    Flaw dealtHandFlaw(const Seat& seat, std::size_t position, std::uint64_t& dealtCards) const {
        const Hand& hand = seat.hand;
        const Arrangement& arrangement = hand.arrangement;
        if (!poker::isThirteenCards(arrangement.cards)) return "holds no thirteen different cards";
        for (const poker::CardCode card : arrangement.cards) {
            const std::uint64_t bit = std::uint64_t{1} << card;
            if ((dealtCards & bit) != 0) return "holds a card that was dealt to another";
            dealtCards |= bit;
        }
        const bool isSetUp = hand.progress == Progress::CardsSetUp;
        // Dealing confirms a bet for whoever made none, and scoring sets up the cards of whoever
        // did not, so no hand can lag behind these steps.
        if (hand.progress == Progress::NoAction || (record_.phase == Phase::CLOSE_BANKER && !isSetUp))
            return "has not come as far as the deal";
        const bool isPlain = arrangement.natural == poker::NaturalType::NO_NATURAL;
        // A natural is stored in the same step that marks the cards as set up. One on a hand that
        // is still being arranged is refused even if its cards would form it.
        if (!isPlain && !(isSetUp && poker::Poker::isNatural(arrangement.cards, arrangement.natural)))
            return "declares a natural that its cards do not form";
        return betFlaw(seat, position);
    }

    /// The seat as it goes on from its scoring: the same person and cards, with its chips since.
    static bool isScoredAs(const Seat& seat, const Seat& scored) {
        // Chips are left out on purpose: the live seat has its winnings added, while the scored
        // one keeps the chips of before.
        return seat.user.id == scored.user.id && seat.hand.arrangement == scored.hand.arrangement &&
               seat.hand.bet == scored.hand.bet && seat.hand.won == scored.hand.won;
    }

    // Clears the results on a copy, runs the same scoring as the table does, and compares. The
    // scoring must therefore depend on nothing but the seats, the banker and the ranking.
    bool isScoredRight(const Seats& scored) const {
        Seats again = scored;
        for (Seat& seat : again) {
            seat.hand.points = {};
            seat.hand.won = 0;
            seat.hand.misSet = false;
        }
        scoreDeal(again, record_.dealIndex % kSeatCount, witness_.scheme.ranking());
        return std::ranges::equal(again, scored, [](const Seat& one, const Seat& other) {
            return one.hand.points == other.hand.points && one.hand.won == other.hand.won &&
                   one.hand.misSet == other.hand.misSet;
        });
    }

    // Held by reference: the record and the witness must outlive the checker, as they do within
    // `flawIn`.
    const Table::Record& record_;
    const RecordWitness& witness_;
    std::set<UserId> seated_;
    std::set<UserId> hosts_;
};

}  // namespace

std::optional<std::string> flawIn(const Table::Record& record, const RecordWitness& witness) {
    return Checker(record, witness).flaw();
}

}  // namespace service
