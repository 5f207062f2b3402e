#include "game/app/screen_map.h"

#include "engine/scene/director.h"
#include "game/core/routes.h"

namespace sanvoria {
namespace {

/// A route to the screen that `Scene::createScene` makes from the route's arguments.
template <class Scene>
constexpr auto routeTo = [](const auto&... arguments) {
    engine::Director::getInstance().replaceScene([=] { return Scene::createScene(arguments...); });
};

struct EmptyScene {
    static std::shared_ptr<engine::Node> createScene(const auto&...) {
        return std::make_shared<engine::Node>();
    }
};

}  // namespace

void bindRoutes() {
    Routes& routes = Routes::getInstance();
    routes.toStart = routeTo<EmptyScene>;
    routes.toLanguageGate = routeTo<EmptyScene>;
    routes.toLogIn = routeTo<EmptyScene>;
    routes.toSync = routeTo<EmptyScene>;
    routes.toFarewell = routeTo<EmptyScene>;

    routes.toMainMenu = routeTo<EmptyScene>;
    routes.toMainMenuWithTag = routeTo<EmptyScene>;
    routes.toTableChoice = routeTo<EmptyScene>;

    routes.toTable = routeTo<EmptyScene>;
}

}  // namespace sanvoria
