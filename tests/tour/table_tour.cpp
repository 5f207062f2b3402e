#include "base/format.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "support/seated_table.h"
#include "support/table_player.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;
using State = ChinesePokerGame::State;

TEST_P(Tour, ADeal) {
    support::TablePlayer player(game);
    game.startAtMainMenu(25'000);
    player.goToTable();
    shoot("table_1_empty");

    support::RemotePlayer ann(game.services(), "小美", 8000);
    ann.sit(player.table().id, 3);
    ann.playAlong({.bet = 8});
    player.useTool("stand_up");
    game.waitForText("小美");
    player.sit(2);
    game.tap("pull");
    shoot("table_2_waiting");

    game.waitFor<ChipMenuSprite>();
    game.tap("push");
    game.tap("chip_100");
    game.tap("chip_500");
    shoot("table_3_betting");
    game.tap("game_buy_in");
    shoot("table_3_buy_in");
    game.tap("back");
    game.run(0.6);
    player.bet();
    player.arrange();
    shoot("table_4_arranging");
    game.tap("next");
    player.client().sendMessage("Good luck");
    shoot("table_5_closed", 1);
    player.waitFor(State::OPEN_BANKER);
    shoot("table_6_banker", 4);
    player.waitFor(State::OPEN_PLAYER);
    shoot("table_7_hands");
    player.waitFor(State::SHOW_RESULT);
    shoot("table_8_points");
}

TEST_P(Tour, TableLooks) {
    for (int look = 0; look < 7; ++look) {
        ChinesePokerGame& table = support::seatFourPlayers();
        table.id = 7;
        table.tableScheme = poker::TableScheme(2 * look);
        table.state = State::WAIT_BET;
        table.banker_position = 1 + look % 3;
        for (auto& seat : table.chinese_poker_player_sessions) {
            seat.balance = table.tableScheme.maxBuyIn;
            seat.bet = table.tableScheme.minBet * 13;
        }
        table.seatAt(3)->state = ChinesePokerPlayerSession::State::BET_CONFIRMED;
        game.show<GameScene>();
        shoot(base::format("table_look_%d", look));
    }
}

}  // namespace tour
