/*
 * Follows play at the table itself, in two ways. Most tests play through the fake services: a
 * TablePlayer sits, bets and arranges, the dealer can be given hands in advance, and pictures wait
 * for table states or popups. The others fill in a seated table by hand and open GameScene on it,
 * which reaches a given state without playing up to it.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "base/clock.h"
#include "base/format.h"
#include "game/core/translation.h"
#include "game/popups/congratulations_popup.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/result_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "rules/house_rules.h"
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
    // The player gives up the seat first, so that the table is seen with the other player there
    // before he takes seat 2.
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
    // Lets the closed dialog leave the screen before the bet is placed.
    game.run(0.6);
    player.bet();
    player.arrange();
    shoot("table_4_arranging");
    game.tap("next");
    player.client().sendMessage("Good luck");
    shoot("table_5_closed", 1);
    // From here each picture waits for a state, not for a fixed time. The waits must keep the
    // order in which a deal reaches the states, and the settling time then lets the screen catch
    // up.
    player.waitFor(State::OPEN_BANKER);
    shoot("table_6_banker", 4);
    player.waitFor(State::OPEN_PLAYER);
    shoot("table_7_hands");
    player.waitFor(State::SHOW_RESULT);
    shoot("table_8_points");
}

TEST_P(Tour, ALastChipLost) {
    // Three aces in front of two rows of nothing: every row is lost.
    const poker::CardList misSet{0, 13, 26, 1, 15, 29, 44, 7, 40, 3, 19, 34, 49};
    support::TablePlayer player(game);
    game.startAtMainMenu();
    // Hands are stacked by seat: the empty list keeps the place of seat 0, and misSet goes to seat
    // 1, which the player takes below.
    game.services().dealer().stack({poker::CardList{}, misSet});
    player.goToTable();
    // The table's scheme is known only after going there, and the balance must be set before
    // sitting down. With exactly the minimum buy-in, nothing is left over to buy in again after
    // the loss.
    game.services().setBalance(game.userId(), player.table().tableScheme.minBuyIn);
    player.sit(1);
    player.bet(8);
    player.arrange(misSet);
    game.tap("next");
    // Several pictures may bear this name at once, so the last one in the list is tapped.
    game.tap(*game.pictures("next").back());
    game.waitForText(translated("Out of chips message"));
    shoot("table_out_of_chips");
}

TEST_P(Tour, AClosedTable) {
    support::TablePlayer player(game);
    game.startAtMainMenu();
    player.goToTable();
    player.sit(1);
    // Both polling requests get the 404, so the client learns of the closing whichever it sends
    // next.
    for (const char* poll : {"chinese-poker-games/get", "chinese-poker-games/get-game"})
        game.services().befall(poll, {.answer = support::reply("", 404)});
    game.waitForText(translated("Table closed message"));
    shoot("table_closed");
}

TEST_P(Tour, ADealMetLate) {
    ChinesePokerGame& table = support::seatFourPlayers();
    table.id = 7;
    table.banker_position = 1;
    poker::CardList deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    // The fixed seed repeats the same deal on every run, though std::shuffle may order the cards
    // differently under another standard library.
    std::shuffle(deck.begin(), deck.end(), std::mt19937{7});
    for (int position = 0; position < ChinesePokerGame::kSeats; ++position) {
        auto& seat = *table.seatAt(position);
        // Each seat takes its own 13 cards, so no card appears twice: seat 2 gets places 26 to 38.
        // Four seats use up the deck exactly.
        const auto hand = deck.begin() + 13 * position;
        seat.cards.assign(hand, hand + 13);
        seat.scores = {position - 1, 1, -1};
        // Seats 0 to 3 get -50, 0, 50 and 100, so the picture has a loss, a zero and wins.
        seat.amount_won = 50 * (position - 1);
    }
    table.seatAt(3)->natural_type = poker::NaturalType::SIX_PAIRS;
    table.state = State::SHOW_RESULT;
    // The screen comes in with the results, and the table stays at them.
    auto& client = ChinesePokerManager::getInstance();
    client.stateSeenTime = client.lastActivityTime = base::now();
    game.show<GameScene>();
    shoot("table_late_results", 1);
}

TEST_P(Tour, TheEndOfAGame) {
    // Three tens, four jacks and four kings, which hardly lose.
    const poker::CardList winner{9, 22, 35, 10, 23, 36, 49, 1, 12, 25, 38, 51, 2};
    // One hand is queued for each deal of the game, all for seat 0. The 1 and 2 in it only fill up
    // the rows of four jacks and four kings.
    for (int deal = 0; deal < poker::kDealsPerGame; ++deal) game.services().dealer().stack({winner});
    support::TablePlayer player(game);
    game.startAtMainMenu();
    player.goToTable();
    player.sit(0);
    for (int deal = 0; deal < poker::kDealsPerGame; ++deal) player.playDeal();
    game.waitFor<ResultSprite>();
    shoot("game_end_standings");
    // The next game begins beneath, and waits for him.
    player.waitFor(State::SET_UP_CARD);
    // Time passes with the next deal already being arranged, to show that the standings stay until
    // they are dismissed.
    game.run(10);
    shoot("game_end_read_on");
    // The first tap leads from the standings to the congratulations, the second from there to the
    // new cards.
    game.tap("next");
    game.waitFor<CongratulationsPopup>();
    shoot("game_end_congratulations");
    game.tap("next");
    game.waitFor<SetUpCardSprite>();
    shoot("game_end_next_cards");
}

TEST_P(Tour, TableLooks) {
    for (int look = 0; look < 7; ++look) {
        ChinesePokerGame& table = support::seatFourPlayers();
        table.id = 7;
        table.tableScheme = poker::TableScheme(2 * look);
        table.state = State::WAIT_BET;
        // The banker goes round seats 1, 2 and 3 while the scheme rises in steps of two: look 5
        // has scheme 10 and banker 3.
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
