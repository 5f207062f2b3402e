#include "game/popups/seat_ranking.h"

#include "game/popups/seat_avatar.h"

namespace sanvoria {
namespace {

/// The first row's centre, from the popup's: the others follow beneath it.
constexpr engine::Point kFirstRowAt{0, 330};

}  // namespace

SeatRanking::SeatRanking(const std::vector<ChinesePokerPlayerSession>& rankedSeats) {
    engine::Point at = kFirstRowAt;
    for (const ChinesePokerPlayerSession& seat : rankedSeats) {
        auto& row = add<ResultPlayerSprite>({.at = at});
        rows_.push_back(&row);
        row.setRank(static_cast<int>(rows_.size()));
        row.setName(seat.name);
        row.setBalance(seat.totalWin(), false);
        showSeatAvatar(row.avatar(), seat);
        at.y -= ResultPlayerSprite::kSize.height;
    }
}

}  // namespace sanvoria
