#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace engine {

/// Collects what the nodes draw and submits it in one batch for each run of the same texture.
class Canvas {
public:
    /// More than any texture takes to load, in seconds.
    static constexpr double kFullPatience = 60;

    /// A corner of a triangle: where it stands, and the place in the texture that it shows.
    struct Corner {
        Point position;
        Point texel;
    };

    explicit Canvas(std::shared_ptr<SDL_Renderer> renderer);

    /// Clears the surface and fits that area of the scene into its middle.
    void begin(const Rect& visibleArea);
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
    void applyClip();

    std::shared_ptr<SDL_Renderer> renderer_;
    Transform sceneToPixels_;
    Transform toPixels_;
    float opacity_ = 1;
    /// In pixels, y down; the last one holds.
    std::vector<Rect> clips_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<Vertex> batch_;
    std::vector<Texture*> missing_;
    double begunAt_ = 0;
};

}  // namespace engine
