#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/graphics/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels for drawing with. They are fetched from their source only when first drawn.
class Texture {
public:
    using Source = std::function<std::optional<Image>()>;

    explicit Texture(Source source) : source_(std::move(source)) {}

    /// Null when the source has no picture.
    SDL_Texture* on(const std::shared_ptr<SDL_Renderer>& renderer);
    /// Writes a patch into a texture that has been drawn with or fetched by `on`.
    void paint(const Image& patch, int x, int y);
    /// Frees the pixels until they are next drawn.
    void evict();
    bool isResident() const { return native_ != nullptr; }

private:
    Source source_;
    std::shared_ptr<SDL_Texture> native_;
    bool fetched_ = false;
};

/// A part of a texture, in fractions of its size from the top left corner.
struct TextureRegion {
    Texture* texture = nullptr;
    Point topLeft{0, 0};
    Point bottomRight{1, 1};

    static TextureRegion ofPixels(Texture& texture, Size textureSize, const Rect& pixels);

    /// The place in the texture of a point given in fractions of the region, y up.
    constexpr Point at(Point fraction) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * fraction.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * fraction.y};
    }
};

}  // namespace engine
