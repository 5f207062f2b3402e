#pragma once

#include <vector>

#include "game/table_client/chinese_poker_player_session.h"
#include "game/widgets/result_player_sprite.h"

namespace sanvoria {

/// The seats of a table as ranked rows, each with its total win. Placed at a popup's centre, the rows fill
/// the frame from the top.
class SeatRanking : public Widget {
public:
    /// The seats are ranked in the order given.
    explicit SeatRanking(const std::vector<ChinesePokerPlayerSession>& rankedSeats);

    ResultPlayerSprite& row(std::size_t index) const { return *rows_.at(index); }

private:
    std::vector<ResultPlayerSprite*> rows_;
};

}  // namespace sanvoria
