#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Canvas;
struct Image;

/// What the drawing surface should offer, in bits a pixel.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// The shape of the phone, unless the host asks for another.
inline constexpr Size kUsualScreen{640, 1136};

struct ViewOptions {
    enum class Kind {
        /// A window on the display, as tall as fits.
        Window,
        /// No display, but drawn as a window would be where the machine can: for pictures worth looking at.
        Offscreen,
        /// No display and no graphics driver.
        Software,
    };

    Kind kind = Kind::Window;
    Size screenSize = kUsualScreen;
    SurfaceAttributes attributes;
    /// Keeps what was drawn in a texture, so that a frame draws again only the parts that changed, and a
    /// window is sent only those parts. A colour drawn into a texture may round one step away from the same
    /// drawn straight onto the surface, so pictures to be compared with earlier ones are drawn straight.
    bool drawsOnlyChanges = false;
};

/// The surface that the game is drawn on. It keeps the screen's shape, between black bars if need be.
class View {
public:
    /// Throws `std::runtime_error` when it cannot be opened.
    View(const std::string& name, const ViewOptions& options);
    ~View();

    const std::string& name() const { return name_; }
    /// The host's number for the window that shows the game; 0 where none does.
    unsigned windowId() const;

    /// Clears the surface; the canvas then maps that area of the scene onto it.
    Canvas& beginFrame(const Rect& visibleArea);
    /// Shows what was drawn, of which only those areas of pixels changed.
    void present(const std::vector<Rect>& drawnAreas);
    /// Whether only the parts that a frame drew are sent to the window, read back from where they were drawn,
    /// unless they cover most of it; otherwise each frame is presented whole.
    bool sendsParts() const { return readsBack_; }
    /// What is shown, or has been drawn since `beginFrame` where it is not read back.
    Image capture() const;
    /// The renderer lost the pixels kept between frames: the next frame draws them anew.
    void loseKeptPixels();

    /// From the window's coordinates to the scene's, as of the last frame.
    Point toScene(int x, int y) const;

private:
    void openWindow(const ViewOptions& options);
    void openOffscreen(const ViewOptions& options);
    void openSoftware(Size size);
    bool createWindow(Size size, unsigned flags, const ViewOptions& options);
    void sendParts(const std::vector<Rect>& drawnAreas);
    /// Whether the areas cover so much of the surface that presenting it whole costs less than reading them.
    bool changedMost(const std::vector<Rect>& drawnAreas) const;
    /// Has the renderer show the kept pixels, which the window's surface then lags behind.
    void presentKept();
    /// Reads the surface back whole, if a frame was presented whole since it was last read.
    void catchUpSurface() const;

    std::string name_;
    SDL_Window* window_ = nullptr;
    /// Whether the changed parts are read back into the window's own surface and sent from there.
    bool readsBack_ = false;
    /// Whether the surface misses what a frame presented whole showed.
    mutable bool surfaceBehind_ = false;
    /// Shared with the textures, which must not outlive it; it owns the windows.
    std::shared_ptr<SDL_Renderer> renderer_;
    /// Kept, so that a frame need not allocate.
    std::vector<SDL_Rect> sentParts_;
    /// The same, joined where they lie near.
    std::vector<Rect> readParts_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
