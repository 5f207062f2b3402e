/*
 * Brings pictures from their sources to the renderer in two stages: a shared pool of workers runs
 * the source, then the thread that calls `load` creates the native texture and fills it. `load`
 * starts the fetch itself if need be, so calling `prepare` earlier only gains time. Painted
 * patches are remembered and written again after a device is lost.
 */
#include "engine/graphics/texture.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <utility>

#include "base/log.h"
#include "engine/events/worker_pool.h"

namespace engine {
namespace {

WorkerPool& fetchers() {
    static WorkerPool pool(Texture::kFetchThreads);
    return pool;
}

}  // namespace

struct Texture::Fetch {
    std::future<std::optional<Image>> image;
};

Texture::Texture(Source source) : source_(std::move(source)) {}

Texture::~Texture() = default;

void Texture::prepare() {
    if (isLoaded() || fetch_) return;
    // Pixels of a lost device are let go of with it.
    native_.reset();
    loaded_ = false;
    // The fetch holds a source of its own, so a texture that ends or is evicted meanwhile need not wait.
    auto fetch = std::make_shared<std::packaged_task<std::optional<Image>()>>(source_);
    fetch_ = std::make_unique<Fetch>(Fetch{fetch->get_future()});
    // The task is held by a shared pointer because a `packaged_task` cannot be copied, while the
    // lambda around it can.
    fetchers().post([fetch] { (*fetch)(); });
}

void Texture::load(const std::shared_ptr<SDL_Renderer>& renderer, double patienceSeconds) {
    prepare();
    // The order matters: a loaded texture may have no fetch to wait for, whereas after `prepare`
    // one that is not loaded has one.
    if (isLoaded() ||
        fetch_->image.wait_for(std::chrono::duration<double>(patienceSeconds)) != std::future_status::ready) {
        return;
    }
    // Set before the result is looked at, so a source without a picture counts as loaded and is
    // not asked again at every call. The device count dates the pixels: loaded at 2, the texture
    // is stale once `loseAll` makes it 3.
    loaded_ = true;
    device_ = lostDevices_;
    if (const auto image = std::exchange(fetch_, nullptr)->image.get()) upload(renderer, *image);
}

void Texture::upload(const std::shared_ptr<SDL_Renderer>& renderer, const Image& image) {
    SDL_Texture* native = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    if (!native) return base::logErrorOnce("texture", SDL_GetError());
    // The deleter keeps the renderer alive for as long as the texture needs it.
    native_.reset(native, [renderer](SDL_Texture* unused) { SDL_DestroyTexture(unused); });
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    if (!image.pixels.empty()) update(image, 0, 0);
    // Replayed in the order of painting, so that later patches cover earlier ones. This calls
    // `update`, since `paint` would append to the list being walked.
    for (const Patch& patch : painted_) update(patch.image, patch.x, patch.y);
}

// A patch that comes before there is a native texture is dropped, not kept for later.
void Texture::paint(const Image& patch, int x, int y) {
    if (!native_) return;
    update(patch, x, y);
    painted_.push_back({patch, x, y});
}

void Texture::update(const Image& patch, int x, int y) {
    const SDL_Rect area{x, y, patch.width, patch.height};
    SDL_UpdateTexture(native_.get(), &area, patch.pixels.data(), patch.bytesPerRow());
}

// Unlike a lost device, this forgets the patches too: the next load shows the source's picture
// alone.
void Texture::evict() {
    native_.reset();
    fetch_.reset();
    loaded_ = false;
    painted_.clear();
}

// In a texture of 512 x 256, an area at 128,64 of size 128 x 64 becomes 0.25,0.25 to 0.5,0.5. The
// region only points to the texture, which must outlive it.
TextureRegion TextureRegion::ofPixels(Texture& texture, Size textureSize, const Rect& pixels) {
    const auto fraction = [&](float x, float y) {
        return Point{x / textureSize.width, y / textureSize.height};
    };
    return {&texture, fraction(pixels.origin.x, pixels.origin.y),
            fraction(pixels.origin.x + pixels.size.width, pixels.origin.y + pixels.size.height)};
}

}  // namespace engine
