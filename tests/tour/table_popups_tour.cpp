/*
 * Shows the popups that belong to a table without playing a deal. The tests seat four players with
 * chosen results, or fill a popup directly, and then open it over a backdrop or through popUp.
 * Some values sit in the session and other singletons, so they are set before the popup that shows
 * them is opened.
 */
#include "game/core/session.h"
#include "game/popups/congratulations_popup.h"
#include "game/popups/game_leaderboard_popup.h"
#include "game/table_screen/widgets/buy_in_popup.h"
#include "game/table_screen/widgets/result_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "game/web/score_manager.h"
#include "support/seated_table.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, ArrangingLayer) {
    support::seatFourPlayers({1250, -300, 46'000, 0}).banker_position = 1;
    enum class Tag { Layer };
    // Cards 13 apart share a rank, and each block of 13 is one suit. This hand has three cards of
    // the first suit, five of the second (14 to 23) and five of the third (26 to 37), so every row
    // can be a flush. Only three ranks pair up, as in 1 and 14, so the six pairs declared further
    // down are not there.
    game.showBackdrop()
        .pop<SetUpCardSprite>({Tag::Layer, PopupSlot::kUsualZ, SetUpCardSprite::fittingScale()})
        ->setCards({1, 3, 12, 14, 16, 18, 20, 23, 26, 28, 31, 34, 37});
    game.tap("card18.png");
    shoot("arranging_natural", 12);

    game.tap("users");
    shoot("arranging_seat_list");
    game.tap("back");

    game.tap("declare");
    shoot("arranging_declaration");
    game.tap("6_pairs");
    shoot("arranging_no_natural");
}

TEST_P(Tour, BuyInDialog) {
    auto& popup = game.popUp<BuyInPopup>();
    popup.setTableSchemeAndUserBalance(poker::TableScheme(0), 3000);
    shoot("buy_in");
    // The same popup is filled again with the same balance; only the table scheme differs between
    // the two pictures.
    popup.setTableSchemeAndUserBalance(poker::TableScheme(26), 3000);
    shoot("buy_in_too_poor");
}

TEST_P(Tour, Standings) {
    // The four results add up to zero: 1250 + 3050 - 4300 + 0.
    support::seatFourPlayers({1250, -4300, 3050, 0});
    game.popUp<GameLeaderboardPopup>();
    shoot("standings");
    game.popUp<ResultSprite>();
    shoot("standings_final", 2);

    Session::getInstance().sessionScore.score = 1'250'000;
    Session::getInstance().balanceScore.score = 48'250'000;
    // The scores above are written by hand, so they are also stamped as refreshed just now.
    ScoreManager::getInstance().lastRefreshTime = base::now();
    game.popUp<CongratulationsPopup>();
    shoot("standings_congratulations");
}

}  // namespace tour
