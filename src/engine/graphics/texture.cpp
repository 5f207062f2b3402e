#include "engine/graphics/texture.h"

#include <SDL.h>

#include <utility>

#include "base/log.h"

namespace engine {

SDL_Texture* Texture::on(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (std::exchange(fetched_, true)) return native_.get();
    const std::optional<Image> image = source_();
    if (!image) return nullptr;

    SDL_Texture* native = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image->width, image->height);
    if (!native) {
        base::logErrorOnce("texture", SDL_GetError());
        return nullptr;
    }
    // The deleter keeps the renderer alive for as long as the texture needs it.
    native_.reset(native, [renderer](SDL_Texture* unused) { SDL_DestroyTexture(unused); });
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    paint(*image, 0, 0);
    return native;
}

void Texture::paint(const Image& patch, int x, int y) {
    const SDL_Rect area{x, y, patch.width, patch.height};
    if (native_) SDL_UpdateTexture(native_.get(), &area, patch.pixels.data(), 4 * patch.width);
}

void Texture::evict() {
    native_.reset();
    fetched_ = false;
}

TextureRegion TextureRegion::ofPixels(Texture& texture, Size textureSize, const Rect& pixels) {
    const auto fraction = [&](float x, float y) {
        return Point{x / textureSize.width, y / textureSize.height};
    };
    return {&texture, fraction(pixels.origin.x, pixels.origin.y),
            fraction(pixels.origin.x + pixels.size.width, pixels.origin.y + pixels.size.height)};
}

}  // namespace engine
