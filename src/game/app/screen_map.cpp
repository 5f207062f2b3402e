/*
 * Joins the routes, which the rest of the game calls, to the screen classes, so that a caller need
 * not know them. Following a route hands the director a function that makes the scene.
 */
#include "game/app/screen_map.h"

#include "base/log.h"
#include "engine/scene/director.h"
#include "game/core/routes.h"
#include "game/frontend/language_scene.h"
#include "game/frontend/log_in_scene.h"
#include "game/frontend/main_scene.h"
#include "game/frontend/select_table_scene.h"
#include "game/frontend/start_scene.h"
#include "game/frontend/sync_scene.h"
#include "game/frontend/thank_you_scene.h"
#include "game/table_screen/game_scene.h"

namespace sanvoria {
namespace {

/// A route to the screen that `Scene::createScene` makes from the route's arguments.
template <class Scene>
auto routeTo(const char* name) {
    return [name](const auto&... arguments) {
        // The scene is made when the director calls this function. The arguments are copied into
        // it, since the references may not outlive the route's call.
        engine::Director::getInstance().replaceScene([=] {
            base::logDebug("screen", name);
            return Scene::createScene(arguments...);
        });
    };
}

}  // namespace

void bindRoutes() {
    Routes& routes = Routes::getInstance();
    routes.toStart = routeTo<StartScene>("start");
    routes.toLanguageGate = routeTo<LanguageScene>("language gate");
    routes.toLogIn = routeTo<LogInScene>("log-in");
    routes.toSync = routeTo<SyncScene>("synchronising");
    routes.toFarewell = routeTo<ThankYouScene>("farewell");

    routes.toMainMenu = routeTo<MainScene>("main menu");
    // The same screen as `toMainMenu`: the arguments passed along decide which `createScene` is
    // called.
    routes.toMainMenuWithTag = routeTo<MainScene>("main menu");
    routes.toTableChoice = routeTo<SelectTableScene>("table choice");

    routes.toTable = routeTo<GameScene>("table");
}

}  // namespace sanvoria
