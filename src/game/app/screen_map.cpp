#include "game/app/screen_map.h"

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
constexpr auto routeTo = [](const auto&... arguments) {
    engine::Director::getInstance().replaceScene([=] { return Scene::createScene(arguments...); });
};

}  // namespace

void bindRoutes() {
    Routes& routes = Routes::getInstance();
    routes.toStart = routeTo<StartScene>;
    routes.toLanguageGate = routeTo<LanguageScene>;
    routes.toLogIn = routeTo<LogInScene>;
    routes.toSync = routeTo<SyncScene>;
    routes.toFarewell = routeTo<ThankYouScene>;

    routes.toMainMenu = routeTo<MainScene>;
    routes.toMainMenuWithTag = routeTo<MainScene>;
    routes.toTableChoice = routeTo<SelectTableScene>;

    routes.toTable = routeTo<GameScene>;
}

}  // namespace sanvoria
