#include "engine/window/view.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/graphics/canvas.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/image.h"

namespace engine {
namespace {

/// Each read-back makes the graphics library finish its drawing and wake its threads, and then costs by the
/// pixel: two areas whose common box adds fewer pixels than this are read as that box.
constexpr float kPixelsAReadCosts = 16 * 1024;

/// Reading the whole window back costs about 2.3 times presenting it whole: a frame that changed more than
/// this share of it is presented whole.
constexpr float kWholePresentShare = 0.4F;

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
    // Otherwise a window's own surface would be shown through the graphics driver, which sends the whole
    // window however little of it changed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

/// Whether a window's surface holds pixels that the program owns and can send in parts, as X11's shared
/// memory does. Elsewhere SDL backs the surface with a texture that it shows whole, and a window so backed
/// can have no renderer of its own; that is known before the surface is first asked for.
bool windowsOwnTheirPixels() {
    constexpr std::array<std::string_view, 3> kOwning{"x11", "offscreen", "dummy"};
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::ranges::find(kOwning, driver) != kOwning.end() &&
           !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
}

/// Whether the renderer is a graphics library that draws on the processor, so that reading its pixels back
/// costs no more than copying them; a graphics processor would stall at each read.
bool drawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    // The renderer's context is the current one.
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    const std::string_view drawer(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 3> kOnProcessor{"llvmpipe", "softpipe", "Software Rasterizer"};
    return std::ranges::any_of(kOnProcessor, [drawer](std::string_view kind) {
        return drawer.find(kind) != std::string_view::npos;
    });
}

/// A graphics library that draws on the processor wakes a thread for each core at every flush, which costs
/// far more than the few small parts of a frame that the read-back path draws: there it draws on the calling
/// thread, unless the user chose how many it has. It reads the number when it first opens on the display, so
/// this is found out on a context of its own before any window is made, and the video starts again.
void drawOnOneThreadIfOnProcessor() {
    constexpr const char* kThreads = "LP_NUM_THREADS";
    if (std::getenv(kThreads) || !windowsOwnTheirPixels()) return;
    SDL_Window* trial = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSmallestSide,
                                         kSmallestSide, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!trial) return;
    SDL_Renderer* renderer = SDL_CreateRenderer(trial, -1, 0);
    const bool onProcessor = renderer && drawsOnProcessor(renderer);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(trial);
    if (!onProcessor) return;
    setenv(kThreads, "0", 0);
    // With the same hints, so the same driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}

/// Whether the shown window should be made for the graphics library, so that the read-back path may draw on
/// it.
bool mayReadBack(const ViewOptions& options) {
    return options.drawsOnlyChanges && windowsOwnTheirPixels() && SDL_GL_LoadLibrary(nullptr) == 0;
}

/// A renderer for the shown window where reading the drawing back and sending the changed parts to the
/// window pays; null elsewhere. Only then is the window's surface made, which holds the parts sent, while a
/// frame that changed most of the window is presented whole by the renderer.
SDL_Renderer* openReadBack(SDL_Window* shown) {
    if (!(SDL_GetWindowFlags(shown) & SDL_WINDOW_OPENGL)) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(shown, -1, 0);
    // Without a texture to draw into, nothing could be read back.
    if (renderer && SDL_RenderTargetSupported(renderer) && drawsOnProcessor(renderer) &&
        SDL_GetWindowSurface(shown)) {
        return renderer;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    return nullptr;
}

}  // namespace

View::View(const std::string& name, const ViewOptions& options) : name_(name) {
    switch (options.kind) {
        case ViewOptions::Kind::Window: openWindow(options); break;
        case ViewOptions::Kind::Offscreen: openOffscreen(options); break;
        case ViewOptions::Kind::Software: openSoftware(options.screenSize); break;
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    using Keeping = Canvas::Keeping;
    const Keeping keeping = readsBack_                 ? Keeping::Read
                            : options.drawsOnlyChanges ? Keeping::Shown
                                                       : Keeping::Nothing;
    canvas_ = std::make_unique<Canvas>(renderer_, keeping);
}

View::~View() = default;

unsigned View::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void View::openWindow(const ViewOptions& options) {
    if (!startVideo(nullptr)) return;
    if (!hasDisplay()) {
        SDL_SetError("there is no display");
        return;
    }
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!createWindow(fitToDisplay(options.screenSize), flags, options)) return;
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
}

void View::openOffscreen(const ViewOptions& options) {
    if (!startVideo("offscreen") || !createWindow(options.screenSize, SDL_WINDOW_HIDDEN, options)) {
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

bool View::createWindow(Size size, unsigned flags, const ViewOptions& options) {
    request(options.attributes);
    if (options.drawsOnlyChanges) drawOnOneThreadIfOnProcessor();
    const unsigned graphics = mayReadBack(options) ? SDL_WINDOW_OPENGL : 0;
    SDL_Window* window =
        SDL_CreateWindow(name_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), flags | graphics);
    if (!window) return false;
    SDL_Renderer* readBack = options.drawsOnlyChanges ? openReadBack(window) : nullptr;
    // Elsewhere the frame is presented whole, from the kept texture where there is one, in step with the
    // display.
    SDL_Renderer* renderer = readBack ? readBack : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return false;
    }
    window_ = window;
    readsBack_ = readBack;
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

void View::present(const std::vector<Rect>& drawnAreas) {
    if (readsBack_ && !changedMost(drawnAreas)) return sendParts(drawnAreas);
    if (readsBack_) presentKept();
    // With nobody to show a frame to, a driver would pile frames up unless one of their pixels is asked for.
    if (window_ && SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_.get());
}

bool View::changedMost(const std::vector<Rect>& drawnAreas) const {
    const Rect surface = canvas_->surface();
    float changed = 0;
    for (const Rect& area : drawnAreas) {
        const Rect part = area.intersected(surface);
        changed += part.size.width * part.size.height;
    }
    return changed >= kWholePresentShare * surface.size.width * surface.size.height;
}

void View::presentKept() {
    canvas_->showKept();
    surfaceBehind_ = true;
}

void View::catchUpSurface() const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || !std::exchange(surfaceBehind_, false)) return;
    const Rect whole = canvas_->surface().intersected(
        {{}, {static_cast<float>(surface->w), static_cast<float>(surface->h)}});
    canvas_->readKept(whole, surface->format->format, surface->pixels, surface->pitch);
}

void View::sendParts(const std::vector<Rect>& drawnAreas) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // A window just resized may be a frame ahead of the drawing.
    const Rect within = canvas_->surface().intersected(
        {{}, {static_cast<float>(surface->w), static_cast<float>(surface->h)}});
    const auto pixels = [](const Rect& part) {
        const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
        return SDL_Rect{pixel(part.left()), pixel(part.bottom()), pixel(part.size.width),
                        pixel(part.size.height)};
    };
    sentParts_.clear();
    readParts_.clear();
    for (const Rect& area : drawnAreas) {
        const Rect part = area.intersected(within);
        if (part.isEmpty()) continue;
        sentParts_.push_back(pixels(part));
        readParts_.push_back(part);
    }
    // The surface holds what the kept pixels hold, so a box read around several parts changes only those.
    while (readParts_.size() > 1) {
        const NearestPair nearest = nearestPair(readParts_);
        if (nearest.addedPixels > kPixelsAReadCosts) break;
        readParts_[nearest.first] = readParts_[nearest.first].united(readParts_[nearest.second]);
        readParts_.erase(readParts_.begin() + static_cast<std::ptrdiff_t>(nearest.second));
    }
    for (const Rect& part : readParts_) {
        const SDL_Rect read = pixels(part);
        std::uint8_t* corner = static_cast<std::uint8_t*>(surface->pixels) + read.y * surface->pitch +
                               read.x * surface->format->BytesPerPixel;
        if (!canvas_->readKept(part, surface->format->format, corner, surface->pitch)) return;
    }
    SDL_UpdateWindowSurfaceRects(window_, sentParts_.data(), static_cast<int>(sentParts_.size()));
}

Image View::capture() const {
    Image image;
    if (readsBack_) catchUpSurface();
    if (SDL_Surface* surface = readsBack_ ? SDL_GetWindowSurface(window_) : nullptr) {
        image.width = surface->w;
        image.height = surface->h;
        image.pixels.resize(image.byteCount());
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
        return image;
    }
    SDL_GetRendererOutputSize(renderer_.get(), &image.width, &image.height);
    image.pixels.resize(image.byteCount());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.bytesPerRow());
    return image;
}

void View::loseKeptPixels() {
    canvas_->loseKept();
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
