/*
 * Pages through the cities of the table choice and follows each button: a city leads to the table
 * search, to the store if the balance is too low, or to the list of its games. The fixture
 * collects the searches in syncs, so a test can compare which scheme was chosen. The scheme
 * depends on both the city and the a2345_greater setting.
 */
#include "game/frontend/select_table_scene.h"

#include "base/format.h"
#include "game/frontend/menu_fixture.h"
#include "game/popups/games_popup.h"
#include "game/store/buy_chips_popup.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

using TableChoice = MenuTest;

constexpr int kLastCity = poker::TableScheme::kCityCount - 1;
// Pages count from 0, so dividing the last city's index gives the last page's index, which is also
// the number of taps on "more".
constexpr int kLastPage = kLastCity / SelectTableScene::kCitiesPerPage;
const std::string kLastTable = "table_" + std::to_string(kLastCity);

TEST_F(TableChoice, PagesTurnBothWaysAndTheFirstLeadsBack) {
    game.show<SelectTableScene>();
    for (int page = 0; page < kLastPage; ++page) game.tap("more");
    EXPECT_FALSE(game.sees("more"));
    EXPECT_EQ(game.pictures(kLastTable).size(), 1U);
    // The remainder is the last city's place on its page, counted from 0; a remainder of 0 still
    // means one city.
    EXPECT_EQ(game.pictures("find").size(), std::size_t{kLastCity % SelectTableScene::kCitiesPerPage + 1})
        << "one for each city of the last page";

    for (int page = 0; page < kLastPage; ++page) game.tap("back");
    EXPECT_TRUE(game.sees("table_0"));
    game.tap("back");
    game.waitFor("single_game");
}

TEST_F(TableChoice, ACityLeadsToTheSchemeOfTheUsersRankingAndOnlyANewHeightIsALevel) {
    const poker::TableScheme dearest(poker::TableScheme::idOf(kLastCity, false));
    // Exactly the buy-in of the last city, which has to be enough.
    session.player.balance = dearest.minBuyIn;
    session.player.avatar_index = 3;
    game.show<SelectTableScene>();
    game.tap("table_0");
    game.tap("table_2");
    game.tap("table_2");
    // Changed while the scene is open, so the setting has to be read at each tap.
    session.settings.a2345_greater = false;
    game.tap("table_0");
    for (int page = 0; page < kLastPage; ++page) game.tap("more");
    game.tap(kLastTable);

    // The ids follow twice the city, plus one when a2345_greater is false: city 2 gives 4, and
    // city 0 gives first 0 and later 1.
    EXPECT_THAT(syncs, ElementsAre(SyncInfo::findTable(0), SyncInfo::findTable(4), SyncInfo::findTable(4),
                                   SyncInfo::findTable(1), SyncInfo::findTable(dearest.id)));
    // Only 4 and the last id rise above what came before; the second 4 and the step down to 1
    // report nothing.
    EXPECT_THAT(callsOf("levelUp"),
                ElementsAre("levelUp(avatar_3, 4)", base::format("levelUp(avatar_3, %d)", dearest.id)));
}

TEST_F(TableChoice, OneChipShortOfTheBuyInLeadsToTheStore) {
    session.player.balance = 999;
    game.show<SelectTableScene>();
    game.tap("table_0");
    game.tap("yes");
    EXPECT_EQ(popupCount(), 1U);
    EXPECT_TRUE(syncs.empty());

    session.player.balance = 1000;
    // Marks the store as having sold something, so that the top bar shows the new balance once it
    // is closed.
    game.waitFor<BuyChipsPopup>().purchased = true;
    game.tap("back");
    game.waitForText("$1,000");
    game.tap("table_0");
    EXPECT_THAT(syncs, ElementsAre(SyncInfo::findTable(0)));
}

TEST_F(TableChoice, TheFindButtonListsItsCitysGamesWhateverTheBalance) {
    session.settings.a2345_greater = false;
    game.show<SelectTableScene>();
    game.tap("find");
    game.waitFor<GamesPopup>();
    // By the same rule, 5 is city 2 with the setting off.
    EXPECT_EQ(game.peer().last("index").body, R"({"table_scheme_id":5})");

    game.tap("back");
    EXPECT_EQ(popupCount(), 0U);
    EXPECT_TRUE(syncs.empty());
}

}  // namespace
}  // namespace sanvoria
