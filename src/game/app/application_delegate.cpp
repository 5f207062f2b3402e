/*
 * Ties the game to the engine's life cycle. A launch readies the director, binds the routes and
 * follows the first; going to the background stops both the loop and the sound, and coming back
 * restarts them.
 */
#include "game/app/application_delegate.h"

#include "base/instance.h"
#include "base/log.h"
#include "engine/audio/pausable_audio.h"
#include "engine/scene/director.h"
#include "game/app/screen_map.h"
#include "game/core/routes.h"
#include "game/widgets/style.h"

namespace sanvoria {
namespace {

struct DelegateOwner {
    std::unique_ptr<ApplicationDelegate> delegate;
};

}  // namespace

ApplicationDelegate::~ApplicationDelegate() {
    engine::PausableAudio::getInstance().end();
}

engine::SurfaceAttributes ApplicationDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool ApplicationDelegate::launch() {
    auto& director = engine::Director::getInstance();
    // A view that is already open is kept.
    if (!director.view()) director.openView("Sanvoria");
    director.setShowsStatistics(false);
    director.setFrameInterval(1.0 / 60);
    director.setDesignResolution(kWindow);
    // A route leads nowhere until it is bound, so this comes before `toStart`.
    bindRoutes();
    Routes::getInstance().toStart();
    return true;
}

void ApplicationDelegate::enterBackground() {
    engine::Director::getInstance().stopLoop();
    engine::PausableAudio::getInstance().pauseAll();
}

void ApplicationDelegate::enterForeground() {
    engine::Director::getInstance().startLoop();
    engine::PausableAudio::getInstance().resumeAll();
}

engine::Application& initializeGame() {
    base::logDebug("main", "the game library is loaded");
    // The new delegate is made before the assignment destroys an earlier one, whose destructor
    // ends the pausable audio.
    return *(base::instance<DelegateOwner>().delegate = std::make_unique<ApplicationDelegate>());
}

void shutDownGame() {
    // The screen ends while the managers it may use still exist.
    engine::Director::getInstance().clear();
    base::destroyInstances();
}

}  // namespace sanvoria
