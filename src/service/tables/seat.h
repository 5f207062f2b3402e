#pragma once

#include <array>
#include <optional>

#include "rules/card.h"
#include "rules/house_rules.h"
#include "rules/natural_type.h"
#include "service/accounts/user.h"

namespace service {

using poker::kSeatCount;

/// Points for the front, the middle and the back.
using RowPoints = std::array<int, 3>;

struct Arrangement {
    poker::CardList cards;
    poker::NaturalType natural = poker::NaturalType::NO_NATURAL;

    bool operator==(const Arrangement&) const = default;
};

/// How far a seat has come in a deal, numbered as the table document sends it.
enum class Progress { NoAction = 0, BetConfirmed = 1, CardsSetUp = 2 };

/// All of a seat that lasts for one deal.
struct Hand {
    Progress progress = Progress::NoAction;
    Chips bet = 0;
    Arrangement arrangement;  ///< The cards as dealt, until they are set up.
    bool misSet = false;
    RowPoints points{};
    Chips won = 0;
    bool settled = false;
    bool heardFrom = false;  ///< Whether the person has done anything himself.
};

struct Seat {
    bool isEmpty() const { return user.id == 0; }
    bool isRobot() const { return user.id == kRobotId; }
    bool isPerson() const { return user.id > kRobotId; }
    /// A person who has not quit.
    bool isAttended() const { return isPerson() && !leaving; }

    /// Brings chips to the seat or takes them away, which is neither a win nor a loss.
    void setChips(Chips amount) {
        buyIn += amount - chips;
        chips = amount;
    }

    User user;
    Chips chips = 0;  ///< For a person, a part of `user.balance`.
    Chips buyIn = 0;  ///< What `chips` would be without this game's wins and losses.
    Hand hand;
    std::optional<User> waiting;              ///< Takes over from the robot at the next deal.
    bool leaving = false;                     ///< Has quit, but holds cards that must be played out.
    std::optional<Arrangement> lastAccepted;  ///< Outlives the deal, to recognise a late repeat.
};

using Seats = std::array<Seat, kSeatCount>;

}  // namespace service
