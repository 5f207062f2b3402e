#include "engine/window/window_watch.h"

#include <SDL.h>

#include "engine/audio/simple_audio.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine {

bool WindowWatch::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: handleWindow(event.window); return true;
        case SDL_RENDER_TARGETS_RESET: Director::getInstance().loseDrawing(false); return true;
        case SDL_RENDER_DEVICE_RESET: Director::getInstance().loseDrawing(true); return true;
        case SDL_APP_WILLENTERBACKGROUND: setUnseen(away_, true); return true;
        case SDL_APP_DIDENTERFOREGROUND: setUnseen(away_, false); return true;
        default: return false;
    }
}

void WindowWatch::handleWindow(const SDL_WindowEvent& event) {
    // Only the game's own window, and not one that the view opens for a moment to try the graphics library.
    const View* view = Director::getInstance().view();
    if (!view || event.windowID != view->windowId()) return;
    switch (event.event) {
        // Whatever the window showed may be lost: it is drawn again whole.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Director::getInstance().redraw(); break;
        case SDL_WINDOWEVENT_HIDDEN: setUnseen(hidden_, true); break;
        case SDL_WINDOWEVENT_SHOWN:
            // A window on show is minimised no longer, whether or not its restoring is told.
            setUnseen(minimised_, false);
            setUnseen(hidden_, false);
            Director::getInstance().redraw();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: setUnseen(minimised_, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setUnseen(minimised_, false); break;
        default: break;
    }
}

void WindowWatch::setUnseen(bool& way, bool unseen) {
    const bool wasInBackground = inBackground();
    way = unseen;
    if (inBackground() == wasInBackground) return;
    // As on a phone, pausing the music is the platform's job and not the application's.
    SimpleAudio::getInstance().setBackgroundMusicPaused(unseen);
    if (unseen) return application_.enterBackground();
    application_.enterForeground();
    // What the surface showed before may be gone, and the textures with it where the device was lost.
    Director::getInstance().redraw();
}

}  // namespace engine
