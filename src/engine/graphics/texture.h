#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels for drawing with. They are fetched from their source only when they are first wanted.
class Texture {
public:
    /// Runs on another thread. An image with a size but no pixels gives a texture that is yet to be painted.
    using Source = std::function<std::optional<Image>()>;

    /// The threads that fetch every texture's pixels, so that a screen of many pictures starts no thread for
    /// each, and those threads' memory stays the same from one screen to the next. No more than a phone
    /// has cores.
    static constexpr int kFetchThreads = 4;

    explicit Texture(Source source);
    ~Texture();

    /// Null until it is loaded, and when the source has no picture.
    SDL_Texture* native() const { return isLoaded() ? native_.get() : nullptr; }
    bool isLoaded() const { return loaded_ && device_ == lostDevices_; }

    /// The renderer's device was reset and every texture's pixels are gone, as when a phone's graphics
    /// context is lost: each texture is then taken up again from its source, with what was painted on it,
    /// when it is next wanted. On the main thread.
    static void loseAll() { ++lostDevices_; }

    /// Starts fetching the pixels, unless that has begun.
    void prepare();
    /// Waits that long at most for the pixels, and hands them to the renderer if they came.
    void load(const std::shared_ptr<SDL_Renderer>& renderer, double patienceSeconds);
    /// Writes a patch into a loaded texture.
    void paint(const Image& patch, int x, int y);
    /// Frees the pixels until they are next wanted.
    void evict();

private:
    struct Fetch;
    struct Patch {
        Image image;
        int x = 0;
        int y = 0;
    };

    void upload(const std::shared_ptr<SDL_Renderer>& renderer, const Image& image);
    void update(const Image& patch, int x, int y);

    static inline unsigned lostDevices_ = 0;

    Source source_;
    std::unique_ptr<Fetch> fetch_;
    std::shared_ptr<SDL_Texture> native_;
    bool loaded_ = false;
    /// The count of lost devices when it was loaded.
    unsigned device_ = 0;
    /// What was painted on it, in order, which its source does not hold.
    std::vector<Patch> painted_;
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
