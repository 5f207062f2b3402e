/*
 * Fills the standings once, in the constructor, from the table's seats in ranked order, and gives
 * a cup to each row whose win equals that of the first. Afterwards only the cups' animations
 * change anything, each raising its row's amount once it has landed.
 */
#include "game/table_screen/widgets/result_sprite.h"

#include "game/core/audio_manager.h"
#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/popups/seat_ranking.h"
#include "game/table_client/chinese_poker_manager.h"

namespace sanvoria {
namespace {

/// The cup beside the winner's row, from the popup's centre, falls to its place from that many times its
/// size.
constexpr float kCupX = 220;
constexpr float kCupStartScale = 7;

}  // namespace

ResultSprite::ResultSprite() {
    auto& table = ChinesePokerManager::getInstance();
    const auto rankedSeats = table.sortedPlayerSessions();

    loadSheets({"result"});
    addTitle("result_title.png");
    addFrame();
    const auto& ranking = add<SeatRanking>({}, rankedSeats);
    addBottomButton("next");

    // The list must not be empty, and its first seat sets the mark for a cup. Ties are not split:
    // with a best win of 500 and a bonus of 100, two seats at 500 both end at 600.
    const std::int64_t best = rankedSeats.front().totalWin();
    const std::int64_t bestWithBonus =
        Utils::sumTwo64WithMinMax(best, table.game.tableScheme.firstPlaceBonus);
    for (std::size_t place = 0; place < rankedSeats.size(); ++place) {
        const ChinesePokerPlayerSession& seat = rankedSeats[place];
        ranking.row(place).setSelected(seat.user.player_id == Session::getInstance().player.player_id);
        if (seat.totalWin() == best) awardCup(ranking.row(place), bestWithBonus);
    }

    const ChinesePokerPlayerSession* ownSeat = table.playerSession();
    if (ownSeat && ownSeat->totalWin() > 0) AudioManager::getInstance().playEffect("combined.mp3");
}

void ResultSprite::awardCup(ResultPlayerSprite& row, std::int64_t totalWithBonus) {
    using namespace engine;

    Sprite& cup = addPicture("cup.png", {.at = {kCupX, row.position().y}, .scale = kCupStartScale});
    cup.setOpacity(0);
    // The cup waits a second unseen, then shrinks and fades in together. The call comes last in
    // the sequence, so the amount changes after about two seconds, when the cup has reached its
    // normal size.
    cup.run(sequence({delay(1), spawn({easeBackOut(scaleTo(1, 1)), fadeIn(0.5)}),
                      call([&row, totalWithBonus] { row.setBalance(totalWithBonus, true); })}));
}

}  // namespace sanvoria
