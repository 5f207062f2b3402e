#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

struct SDL_Rect;

namespace engine {

/// Collects what the nodes draw and submits it in one batch for each run of the same texture.
///
/// A frame is gone through twice. The first pass submits nothing but says what each node covers, so that the
/// second, which draws, may keep to the part of the surface that changed: where it is asked to and the
/// renderer allows, the surface's pixels are kept in a texture of their own, which is then shown on it or
/// read from.
class Canvas {
public:
    /// What becomes of the pixels that a frame drew.
    enum class Keeping {
        /// Nothing is kept: each frame is drawn whole onto the surface.
        Nothing,
        /// They are kept in a texture, which is then shown whole on the surface.
        Shown,
        /// They are kept in a texture, from which the host reads the parts that changed.
        Read,
    };

    /// More than any texture takes to load, in seconds.
    static constexpr double kFullPatience = 60;

    /// A corner of a triangle: where it stands, and the place in the texture that it shows.
    struct Corner {
        Point position;
        Point texel;
    };

    /// Where the renderer has no targets, nothing is kept.
    Canvas(std::shared_ptr<SDL_Renderer> renderer, Keeping keeping);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Fits that area of the scene into the middle of the surface and begins the pass that measures.
    void begin(const Rect& visibleArea);
    /// In pixels, y down, within the clip: what was placed since the last call. Empty when nothing was.
    Rect takeCovered();
    /// The whole surface, in pixels.
    Rect surface() const;
    /// Whether what the last frame drew is still there, so that the next may draw only a part.
    bool keepsPixels() const;
    /// The renderer lost the kept pixels, as when its targets or its device were reset: the kept texture is
    /// made anew, and the next frame draws whole.
    void loseKept();
    /// Begins the pass that draws within those areas of pixels, which do not overlap, each on a black ground.
    /// Nothing outside them changes. Each batch is submitted once for each area that it reaches.
    void beginDrawing(const std::vector<Rect>& areas);
    /// Puts the drawing on the surface, unless it is to be read.
    void finish();

    /// Each node, in the drawing order, says that it comes next, and learns its place: the first is 1.
    int beginNode();
    /// Before `beginDrawing`, where pixels are kept: begins a pass that draws, within each box and in a
    /// picture of the surface of its own, the nodes before that place. The pass ends with a `flush`.
    /// False, and no pass, where no such picture can be made.
    bool beginBackdrops(const std::vector<Rect>& boxes, const std::vector<int>& until);
    /// After `beginDrawing`: each area with a place copies its part of the backdrops in place of the black,
    /// and only the nodes from that place on draw in it.
    void drawOverBackdrops(const std::vector<int>& drawnFrom);
    /// Lets the backdrops' picture go, such as when the frame is drawn whole; the next backdrop makes it
    /// again.
    void dropBackdrops();
    /// Puts the kept pixels on the surface, where they would otherwise only be read.
    void showKept();
    /// Copies those kept pixels out, in that format; false if there are none.
    bool readKept(const Rect& pixels, std::uint32_t format, void* into, int bytesPerRow);
    void flush();
    /// What needs a texture that is not loaded is left out. This loads such textures until the frame is that
    /// many seconds old, and says whether drawing again would show more.
    bool loadMissingTextures(double patienceSeconds);
    /// Whether the last drawing left something out for want of a texture.
    bool missesTextures() const;

    /// Surface pixels a design unit.
    float density() const { return sceneToPixels_.xAxis.x; }
    Point toScene(Point pixel) const { return sceneToPixels_.unapply(pixel).value_or(Point{}); }

    /// Sets the coordinates and the opacity of what is drawn next.
    void place(const Transform& toScene, float opacity);
    void pushClip(const Rect& area);
    void popClip();

    /// A region without a texture fills the area with the colour.
    void drawQuad(const Rect& area, const TextureRegion& region, Color color = kWhite);
    void drawTriangle(const std::array<Corner, 3>& corners, Texture& texture);
    /// Changes part of a texture.
    void paint(Texture& texture, const Image& patch, int x, int y);

private:
    struct Vertex {
        Corner corner;
        Color color;
    };

    /// Starts a new batch if need be; false when the texture has no pixels.
    bool use(Texture* texture);
    void add(const Corner& corner, Color color);
    /// Within the clip, and an area that the batch reaches.
    void submit(const Rect& within, const std::vector<Vertex>& vertices);
    Size outputSize() const;
    /// Black within those areas of pixels, which the pass then draws in.
    void clearAreas(const std::vector<Rect>& areas);
    /// Of the areas, those that the current node draws in.
    void reachAreas();

    std::shared_ptr<SDL_Renderer> renderer_;
    /// The surface's pixels, between frames; null where the renderer has no targets.
    SDL_Texture* kept_ = nullptr;
    Keeping keeping_;
    Size keptSize_;
    bool measuring_ = false;
    /// Of the vertices placed since the last `takeCovered`, in pixels.
    Point coveredLow_;
    Point coveredHigh_;
    bool covers_ = false;
    Rect visibleArea_;
    Transform sceneToPixels_;
    Transform toPixels_;
    float opacity_ = 1;
    /// In pixels, y down; the last one holds.
    std::vector<Rect> clips_;
    /// What the pass that draws draws in, in whole pixels.
    std::vector<Rect> areas_;
    /// The same, kept so that a frame need not allocate.
    std::vector<SDL_Rect> filled_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<Vertex> batch_;
    /// The batch's triangles that reach one area.
    std::vector<Vertex> picked_;
    /// Around the batch's vertices, in pixels.
    Point batchLow_;
    Point batchHigh_;
    /// The nodes before a changing node, as they are within its box.
    SDL_Texture* backdrops_ = nullptr;
    /// The place of the node that began last, and for each area the places of the nodes that draw there:
    /// from the first, up to but not including the second.
    int nodeOrder_ = 0;
    std::vector<int> reachedFrom_;
    std::vector<int> reachedUntil_;
    std::vector<char> reached_;
    std::vector<Texture*> missing_;
    double begunAt_ = 0;
};

}  // namespace engine
