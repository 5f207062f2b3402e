/*
 * The result popup is opened over a table of four seats with given winnings, and its rows, cups,
 * labels and sounds are checked at once and again after the bonus has been added.
 */
#include "game/table_screen/widgets/result_sprite.h"

#include "engine/nodes/color_layer.h"
#include "game/core/session.h"
#include "game/table_screen/widgets/widget_test.h"
#include "support/seated_table.h"

namespace sanvoria {
namespace {

struct GameResult : WidgetTest {
    /// The places, from 1 on, whose rows are marked as the user's.
    std::vector<std::string> highlightedPlaces() {
        Names places;
        const auto rows = game.all<ResultPlayerSprite>();
        // A colour layer marks a row only when that row is its parent; other layers on the screen
        // are skipped. The index in the row list plus one is the place.
        for (const auto* layer : game.all<engine::ColorLayer>()) {
            const auto row = std::ranges::find(rows, layer->parent());
            if (row != rows.end()) places.push_back(std::to_string(row - rows.begin() + 1));
        }
        return places;
    }
};

// The user's 100 ranks third behind the two 700s. The labels open without the bonus, and within
// two seconds both winners go from 700 to 1,700.
TEST_F(GameResult, SeatsTiedForFirstEachGetACupAndTheBonus) {
    support::seatFourPlayers({100, 700, -1500, 700});
    game.popUp<ResultSprite>();
    EXPECT_EQ(game.labels("+$700").size(), 2);
    EXPECT_EQ(highlightedPlaces(), Names{"3"});
    EXPECT_EQ(game.playedEffects(), Names{"combined.mp3"});

    game.run(2);
    EXPECT_EQ(game.pictures("cup.png").size(), 2);
    EXPECT_EQ(game.labels("+$1,700").size(), 2);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"+$100", "-$1,500"}));
    game.tap("next");
    EXPECT_EQ(game.reportedButtons.size(), 1);
}

TEST_F(GameResult, NoCheerForBreakingEvenAndNoRowForASpectator) {
    support::seatFourPlayers({0, 50, -50, 0});
    game.popUp<ResultSprite>();
    // The first popup has the user at exactly 0, the second has a user with no seat. The checks
    // come after both, so the empty sound list covers the two together.
    Session::getInstance().player.player_id = 999;
    game.popUp<ResultSprite>();
    EXPECT_EQ(highlightedPlaces(), Names{});
    EXPECT_EQ(game.playedEffects(), Names{});
}

}  // namespace
}  // namespace sanvoria
