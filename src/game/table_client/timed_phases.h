#pragma once

#include "game/table_client/chinese_poker_player_session.h"
#include "rules/house_rules.h"

namespace sanvoria {

/// A phase that the service times, and that ends early once every seat has done its part. The service and
/// other clients are used to these numbers, so they stay fixed; `follows` checks them against the phase's
/// length in the house rules, which the countdowns and the service derive from.
struct TimedPhase {
    ChinesePokerPlayerSession::State done;  ///< The state of a seat that has done its part.
    float quietFor;                         ///< Nothing is asked in the first seconds of the phase.
    /// A seat that has yet to do its part asks from now on, shortly before its countdown ends, so that the
    /// end is the service's: a service that has been away may have given the phase back more time.
    float checkFrom;
    /// Before that, such a seat asks this often, so that an outage is shown while it lasts and the countdown
    /// is the service's again soon after.
    float checkEvery;
    float overAfter;    ///< By now the service's time for the phase has run out.
    int timeout;        ///< How long the service may hold the long-poll of a seated user.
    bool showsChanges;  ///< Whether changes within the phase are fetched and announced.

    /// The long-poll ends when the phase is taken to be over, which is after the user's own countdown and
    /// before the service stops waiting for the late.
    [[nodiscard]] constexpr bool follows(poker::TimedTurn turn) const {
        return quietFor + static_cast<float>(timeout) == overAfter && checkFrom > quietFor &&
               checkEvery > 0 && checkEvery < checkFrom - quietFor &&
               checkFrom < static_cast<float>(turn.seconds) && overAfter > static_cast<float>(turn.seconds) &&
               overAfter < static_cast<float>(turn.servedSeconds());
    }
};

inline constexpr TimedPhase kBettingPhase{.done = ChinesePokerPlayerSession::State::BET_CONFIRMED,
                                          .quietFor = 5,
                                          .checkFrom = 25,
                                          .checkEvery = 5,
                                          .overAfter = 32,
                                          .timeout = 27,
                                          .showsChanges = true};
inline constexpr TimedPhase kArrangingPhase{.done = ChinesePokerPlayerSession::State::CARDS_SET_UP,
                                            .quietFor = 20,
                                            .checkFrom = 55,
                                            .checkEvery = 5,
                                            .overAfter = 62,
                                            .timeout = 42,
                                            .showsChanges = false};

static_assert(kBettingPhase.follows(poker::kBetting));
static_assert(kArrangingPhase.follows(poker::kArranging));

}  // namespace sanvoria
