/*
 * Walks through the main menu, its prompts and popups, and the choice of tables, taking a named
 * picture at each stop. Each test logs in, shows a scene, and moves on mostly by taps that wait
 * for their target. Where a prompt depends on settings or the platform, these are set before the
 * scene is shown.
 */
#include "game/core/player_manager.h"
#include "game/core/session.h"
#include "game/core/web_request.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/select_table_scene.h"
#include "game/platform/payment_manager.h"
#include "game/store/buy_manager.h"
#include "support/main_menu.h"
#include "tour/tour.h"

namespace tour {

using namespace sanvoria;

TEST_P(Tour, MainMenu) {
    game.logIn();
    game.platform().inEuropeanEconomicArea = true;
    Session::getInstance().settings.rule_viewed = false;
    PlayerManager::getInstance().requests.emplace_back();
    game.show<MainScene>();
    shoot("menu");
    game.pressBack();
    shoot("menu_quit");
    game.tap("no");
    game.tap("announcement");
    shoot("menu_announcement");
}

TEST_P(Tour, MainMenuStartPrompts) {
    game.logIn(10);
    game.platform().adsLoad = false;
    game.platform().trackingEnabled = false;
    game.show<MainScene>();
    shoot("menu_refill");

    // ask_like_time goes back to 0 before each showing, so that the question comes up for both
    // answers; the scene shown after the loop gets no such reset.
    for (const std::string answer : {"yes", "no"}) {
        Session::getInstance().settings.ask_like_time = 0;
        game.show<MainScene>();
        shoot("menu_like");
        game.tap(answer);
        shoot("menu_like_" + answer);
    }
    game.show<MainScene>();
    shoot("menu_loading_ad");
}

TEST_P(Tour, MainMenuRewards) {
    game.logIn();
    game.show<MainScene>();
    postResult(BuyManager::ON_PAYMENT_DONE, kSucceeded);
    shoot("menu_chips_bought");
    game.tap("back");
    game.tap("video_dot");
    shoot("menu_video_offer");
    game.tap("big_rewarded_video");
    shoot("menu_video_reward");
    game.tap("back");
    game.tap("video");
    shoot("menu_no_video");

    game.tap("back");
    // Tapping a node by reference neither waits nor looks for popups above it, so the closed one
    // gets time to leave first.
    game.run(0.6);
    if (engine::Sprite* cat = support::findCat(game)) {
        game.tap(*cat);
        shoot("menu_cat_question");
    }
}

TEST_P(Tour, MainMenuAccountReset) {
    game.logIn();
    game.show<MainScene>();
    game.tap("delete_scores");
    shoot("menu_reset_question");
    game.tap("no");

    const std::string code = support::askForAccountReset(game);
    PaymentManager::getInstance().onTextReceived("");
    shoot("menu_reset_failure");
    game.tap("back");
    // The next text is handed over directly, without a tap that would wait, so the failure popup
    // gets time to leave first.
    game.run(0.6);
    PaymentManager::getInstance().onTextReceived(code);
    shoot("menu_reset_success", 1);
}

TEST_P(Tour, TableChoice) {
    game.logIn(987'654'321);
    game.show<SelectTableScene>();
    for (int page = 1; page <= 5; ++page) {
        // The first page is already open, so five pictures take four taps.
        if (page > 1) game.tap("more");
        shoot("tables_" + std::to_string(page));
    }
    game.tap("table_13");
    shoot("tables_not_enough_chips");
}

}  // namespace tour
