#pragma once

#include "rules/straight_ranking.h"
#include "service/tables/seat.h"

namespace service {

/// Plays each seat against the banker's, and fills in every hand's `misSet`, `points` and `won`. The
/// amounts sum to zero, and no seat loses more than its chips.
void scoreDeal(Seats& seats, int bankerPosition, poker::StraightRanking ranking);

}  // namespace service
