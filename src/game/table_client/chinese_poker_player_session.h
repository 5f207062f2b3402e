#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/player.h"
#include "rules/natural_type.h"
#include "rules/poker_hand.h"

namespace sanvoria {

/// One seat of a table. Members that the service sends carry the names of its keys.
struct ChinesePokerPlayerSession {
    /// A seat's progress through one deal. The service may send other values, which are kept.
    enum class State : std::int32_t {
        NO_ACTION = 0,
        BET_CONFIRMED = 1,
        CARDS_SET_UP = 2,
        SETTLING_AMOUNT = 4,
    };

    /// Front hand first once arranged. As many as the service sent, which need not be thirteen.
    std::vector<int> cards;
    std::vector<int> scores;
    std::vector<poker::PokerHand> hands;
    /// Won (or, when negative, lost) in this deal and not yet added to the balance.
    std::int64_t amount_won = 0;
    /// The seat is occupied when this is not 0, whatever `is_empty` says.
    int user_id = 0;
    std::string name = "--";
    std::int64_t bet = 0;
    std::int64_t balance = 0;
    int avatar_index = -1;
    State state = State::NO_ACTION;
    bool is_mis_set = false;
    std::int64_t buy_in = 0;
    /// The natural that the seat declared.
    poker::NaturalType natural_type = poker::NaturalType::NO_NATURAL;
    /// The natural that a local table found in the cards.
    poker::NaturalType detectedNatural = poker::NaturalType::NO_NATURAL;
    bool is_robot = false;
    bool is_empty = true;
    /// Who takes this robot's seat at the next deal; the id is 0 when nobody waits.
    std::string waitingUserName;
    int waitingUserID = 0;
    /// The chat line shown over the seat.
    std::string chatBubble;
    Player user;

    /// Clears what belongs to one deal.
    void prepareBet();

    /// The chips won or lost since taking the seat.
    std::int64_t totalWin() const;

    /// Sorts the biggest winner first.
    static bool after(const ChinesePokerPlayerSession& a, const ChinesePokerPlayerSession& b);
};

}  // namespace sanvoria
