#include "engine/window/view.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace engine {
namespace {

/// Of the display's free area; the rest is for the title bar.
constexpr float kDisplayShare = 0.94F;
/// The window is at least this much of the height of a very tall display.
constexpr float kLeastHeightShare = 0.7F;
constexpr int kSmallestSide = 160;

bool startVideo(const char* driver) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without a display, SDL would quietly settle for a window that nobody can see.
bool hasDisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_GetCurrentVideoDriver() != std::string_view("offscreen");
}

Size fitToDisplay(Size screen) {
    SDL_Rect free;
    if (SDL_GetDisplayUsableBounds(0, &free) != 0) return screen;
    const float scale = kDisplayShare * std::min(free.w / screen.width, free.h / screen.height);
    // A phone's pixels are far smaller than a desktop's: go beyond them only on a very tall display.
    const float limit = std::max(1.0F, kLeastHeightShare * free.h / screen.height);
    return {screen.width * std::min(scale, limit), screen.height * std::min(scale, limit)};
}

void request(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

}  // namespace

View::View(const std::string& name, const ViewOptions& options) : name_(name) {
    switch (options.kind) {
        case ViewOptions::Kind::Window: openWindow(options); break;
        case ViewOptions::Kind::Offscreen: openOffscreen(options); break;
        case ViewOptions::Kind::Software: openSoftware(options.screenSize); break;
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    canvas_ = std::make_unique<Canvas>(renderer_, options.drawsOnlyChanges);
}

View::~View() = default;

void View::openWindow(const ViewOptions& options) {
    if (!startVideo(nullptr)) return;
    if (!hasDisplay()) {
        SDL_SetError("there is no display");
        return;
    }
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!createWindow(fitToDisplay(options.screenSize), flags, options.attributes)) return;
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
}

void View::openOffscreen(const ViewOptions& options) {
    if (!startVideo("offscreen") ||
        !createWindow(options.screenSize, SDL_WINDOW_HIDDEN, options.attributes)) {
        openSoftware(options.screenSize);
    }
}

void View::openSoftware(Size size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return SDL_FreeSurface(surface);
    renderer_.reset(renderer, [surface](SDL_Renderer* unused) {
        SDL_DestroyRenderer(unused);
        SDL_FreeSurface(surface);
    });
}

bool View::createWindow(Size size, unsigned flags, const SurfaceAttributes& attributes) {
    request(attributes);
    SDL_Window* window = SDL_CreateWindow(name_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        return false;
    }
    window_ = window;
    renderer_.reset(renderer, [window](SDL_Renderer* unused) {
        SDL_DestroyRenderer(unused);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    return true;
}

Canvas& View::beginFrame(const Rect& visibleArea) {
    canvas_->begin(visibleArea);
    return *canvas_;
}

void View::present() {
    // With nobody to show a frame to, a driver would pile frames up unless one of their pixels is asked for.
    if (window_ && SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_.get());
}

Image View::capture() const {
    Image image;
    SDL_GetRendererOutputSize(renderer_.get(), &image.width, &image.height);
    image.pixels.resize(image.byteCount());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.bytesPerRow());
    return image;
}

Point View::toScene(int x, int y) const {
    int windowWidth = 1;
    int pixelWidth = 1;
    if (window_) {
        SDL_GetWindowSize(window_, &windowWidth, nullptr);
        SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, nullptr);
    }
    const float density = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    return canvas_->toScene(Point{x + 0.5F, y + 0.5F} * density);
}

}  // namespace engine
