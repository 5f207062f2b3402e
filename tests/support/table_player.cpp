/*
 * Plays a user's moves through taps on the stage. The moves wait for the widgets or pictures they
 * need, and read the client's table to decide what to tap. goToTable, sit and playDeal build on
 * each other in that order.
 */
#include "support/table_player.h"

#include <algorithm>

#include "base/format.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "rules/poker_master.h"

namespace support {

using namespace sanvoria;

void TablePlayer::goToTable() {
    stage_.tap("single_game");
    stage_.tap("table_0");
    stage_.waitFor<GameScene>();
}

// Position 0 at the bottom is the last panel drawn, as (0 + 3) % 4 = 3, while position 1 on the
// left is panel 0.
void TablePlayer::sit(int position) {
    stage_.waitFor("select");
    // The panels are drawn left, top, right, bottom.
    const PlayerSprite& panel = *stage_.all<PlayerSprite>().at((position + 3) % 4);
    stage_.tapAt(Stage::centreOf(panel));
}

void TablePlayer::bet(int chips) {
    stage_.waitFor<ChipMenuSprite>();
    if (table().banker() != &seat()) {
        const std::string chip = ChipMenuSprite::buttonNameFromAmount(table().tableScheme.minBet).normal;
        for (int count = 0; count < chips; ++count) stage_.tap(chip);
    }
    stage_.tap("tick");
}

void TablePlayer::arrange(std::optional<poker::CardList> order) {
    const poker::CardList& cards = stage_.waitFor<SetUpCardSprite>().cards;
    if (!order) poker::PokerMaster(table().tableScheme.ranking()).makeCards(order.emplace(cards));
    // Each swap settles one place for good, as the cards wanted later lie further on; the order
    // must hold the same cards as the hand. From 5, 9, 2 to 2, 5, 9: swapping 5 and 2 gives 2, 9,
    // 5, then 9 and 5 gives the goal.
    for (std::size_t place = 0; place < order->size(); ++place) {
        const int present = cards.at(place);
        if (present == (*order)[place]) continue;
        stage_.tap(base::format("card%d.png", present));
        stage_.tap(base::format("card%d.png", (*order)[place]));
    }
}

void TablePlayer::playDeal() {
    bet();
    arrange();
    stage_.tap("next");
    waitFor(State::WAIT_ALL_SETTLE);
}

void TablePlayer::waitFor(State state) {
    stage_.require([state] { return table().state == state; }, ChinesePokerGame::stateNameFromState(state));
}

void TablePlayer::useTool(std::string_view button) {
    if (stage_.sees("pull")) stage_.tap("pull");
    stage_.run(0.6);
    stage_.tap(button);
}

}  // namespace support
