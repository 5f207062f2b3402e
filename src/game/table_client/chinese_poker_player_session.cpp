/*
 * Resets a seat between deals and ranks seats by net result, leaving chips, buy-in and occupant
 * untouched. Bought chips are no win: a balance of 1500 after buying in for 1000 counts as 500.
 */
#include "game/table_client/chinese_poker_player_session.h"

#include "base/chips.h"

namespace sanvoria {

void ChinesePokerPlayerSession::prepareBet() {
    cards.clear();
    scores.clear();
    amount_won = 0;
    bet = 0;
    state = State::NO_ACTION;
    is_mis_set = false;
    natural_type = poker::NaturalType::NO_NATURAL;
    detectedNatural = poker::NaturalType::NO_NATURAL;
}

std::int64_t ChinesePokerPlayerSession::totalWin() const {
    return base::subtractChips(balance, buy_in);
}

bool ChinesePokerPlayerSession::after(const ChinesePokerPlayerSession& a,
                                      const ChinesePokerPlayerSession& b) {
    // Strictly greater, so seats with equal results compare false both ways, as the standard sorts
    // require.
    return a.totalWin() > b.totalWin();
}

}  // namespace sanvoria
