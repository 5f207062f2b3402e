#include "game/core/routes.h"
#include "game/core/session.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/select_table_scene.h"
#include "game/platform/payment_manager.h"
#include "game/store/ad_manager.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, MainMenu) {
    game.logIn();
    game.platform().inEuropeanEconomicArea = true;
    Session::getInstance().settings.rule_viewed = false;
    game.show<MainScene>();
    shoot("menu");
}

TEST_P(Tour, TableChoice) {
    game.logIn(987'654'321);
    game.show<SelectTableScene>();
    for (int page = 1; page <= 5; ++page) {
        if (page > 1) game.tap("more");
        shoot("tables_" + std::to_string(page));
    }
    game.tap("table_13");
    shoot("tables_not_enough_chips");
}

}  // namespace tour
