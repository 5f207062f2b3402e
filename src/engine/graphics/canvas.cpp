/*
 * Draws a frame in two passes. After `begin`, drawing calls only widen a box in pixels, which
 * `takeCovered` hands out; after `beginDrawing`, the same calls gather triangles into a batch,
 * which `flush` sends to SDL for each area that is to be drawn again. The kept texture carries the
 * picture from one frame to the next. Backdrops hold what the lower nodes drew, so that those
 * nodes can be skipped.
 */
#include "engine/graphics/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// What a frame really takes, whatever the game's clock says.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The pixels whose centres lie within.
SDL_Rect wholePixels(const Rect& area) {
    // Both edges are rounded, not the size, so that neighbours meet without gap or overlap: 0 to
    // 10.4 and 10.4 to 20.6 become 0 to 10 and 10 to 21. In pixels y points down, so `bottom()` is
    // the upper edge, as SDL wants it.
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Point corner{pixel(area.left()), pixel(area.bottom())};
    return {corner.x, corner.y, pixel(area.right()) - corner.x, pixel(area.top()) - corner.y};
}

/// Whether a part drawn again matches what lies around it. SDL's own software renderer places the texels of a
/// clipped triangle otherwise than those of a whole one, which would leave seams about each part.
bool canKeep(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_RenderTargetSupported(renderer) && SDL_GetRendererInfo(renderer, &info) == 0 &&
           !(info.flags & SDL_RENDERER_SOFTWARE);
}

/// A texture that the renderer draws into, of the surface's size, copied from without blending.
SDL_Texture* makeTarget(SDL_Renderer* renderer, Size size) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

}  // namespace

Canvas::Canvas(std::shared_ptr<SDL_Renderer> renderer, Keeping keeping)
    : renderer_(std::move(renderer)), keeping_(canKeep(renderer_.get()) ? keeping : Keeping::Nothing) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
    // The textures go here, while `renderer_` is still held; members are released only after this
    // body.
    dropBackdrops();
    if (kept_) SDL_DestroyTexture(kept_);
}

Size Canvas::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect Canvas::surface() const {
    return {{}, outputSize()};
}

void Canvas::begin(const Rect& visibleArea) {
    const Rect whole = surface();
    // The smaller ratio shows the visible area whole. On a surface of 800 by 600, an area of 400
    // by 400 gets min(2, 1.5) = 1.5, so it is 600 pixels wide with 100 free on either side.
    const float scale =
        std::min(whole.size.width / visibleArea.size.width, whole.size.height / visibleArea.size.height);
    sceneToPixels_ = {{scale, 0}, {0, -scale}, {}};
    sceneToPixels_.origin = whole.centre() - sceneToPixels_.turn(visibleArea.centre());

    measuring_ = true;
    nodeOrder_ = 0;
    covers_ = false;
    visibleArea_ = visibleArea;
    begunAt_ = realSeconds();
    missing_.clear();
    clips_ = {whole};
    // Must come before `pushClip`, which maps its area through `toPixels_`.
    place({}, 1);
    pushClip(visibleArea);
}

Rect Canvas::takeCovered() {
    // Clearing the mark makes the next box start afresh, so each call tells only what was added
    // since the one before. The box is cut to the clip in force at the call.
    if (!std::exchange(covers_, false)) return {};
    return Rect::between(coveredLow_, coveredHigh_).intersected(clips_.back());
}

bool Canvas::keepsPixels() const {
    return kept_ && keptSize_ == outputSize();
}

// Makes `keepsPixels` false and has the next `beginDrawing` replace the texture.
void Canvas::loseKept() {
    // As if the surface had changed size.
    keptSize_ = {};
}

// A new target holds nothing of the last frame, so when `keepsPixels` is false the areas must
// cover the whole surface. If no target can be made, the frame is drawn straight to the output,
// and the empty `keptSize_` has the next frame try again.
void Canvas::beginDrawing(const std::vector<Rect>& areas) {
    measuring_ = false;
    const Size size = outputSize();
    if (keeping_ != Keeping::Nothing && keptSize_ != size) {
        if (kept_) SDL_DestroyTexture(kept_);
        kept_ = makeTarget(renderer_.get(), size);
        keptSize_ = kept_ ? size : Size{};
    }
    if (kept_) SDL_SetRenderTarget(renderer_.get(), kept_);
    clearAreas(areas);
}

// The areas must not overlap: `flush` draws once for each, so translucent triangles would blend
// twice where two share pixels. Until told otherwise, every node reaches every area.
void Canvas::clearAreas(const std::vector<Rect>& areas) {
    nodeOrder_ = 0;
    reachedFrom_.assign(areas.size(), 0);
    reachedUntil_.assign(areas.size(), std::numeric_limits<int>::max());
    reached_.assign(areas.size(), 1);
    areas_ = areas;
    Rect around;
    for (const Rect& area : areas) around = around.united(area);
    clips_ = {around};
    filled_.clear();
    // `drawOverBackdrops` copies these same rectangles later.
    for (const Rect& area : areas) filled_.push_back(wholePixels(area));
    // A clip left by an earlier `submit` would cut the filling short.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderFillRects(renderer_.get(), filled_.data(), static_cast<int>(filled_.size()));
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    place({}, 1);
    pushClip(visibleArea_);
}

// Numbers nodes from 1 in each pass. The limits given to `beginBackdrops` and `drawOverBackdrops`
// are such numbers, so the caller must begin the same nodes in the same order every time.
int Canvas::beginNode() {
    ++nodeOrder_;
    if (!measuring_) reachAreas();
    return nodeOrder_;
}

void Canvas::reachAreas() {
    bool changes = false;
    for (std::size_t index = 0; index < areas_.size(); ++index) {
        // The range is half-open: from 3 until 6 lets nodes 3, 4 and 5 draw.
        const bool reaches = reachedFrom_[index] <= nodeOrder_ && nodeOrder_ < reachedUntil_[index];
        changes = changes || reaches != static_cast<bool>(reached_[index]);
    }
    if (!changes) return;
    // What was drawn before is drawn where it reached.
    flush();
    for (std::size_t index = 0; index < areas_.size(); ++index) {
        reached_[index] = reachedFrom_[index] <= nodeOrder_ && nodeOrder_ < reachedUntil_[index];
    }
}

// Draws the lower nodes of each box into the backdrop texture, stopping before the node numbered
// in `until`, which needs one entry for each box. The texture has the kept size and is used again
// until `dropBackdrops`.
bool Canvas::beginBackdrops(const std::vector<Rect>& boxes, const std::vector<int>& until) {
    if (!keepsPixels()) return false;
    if (!backdrops_) backdrops_ = makeTarget(renderer_.get(), keptSize_);
    if (!backdrops_) return false;
    measuring_ = false;
    SDL_SetRenderTarget(renderer_.get(), backdrops_);
    clearAreas(boxes);
    // After `clearAreas`, which would reset these limits.
    reachedUntil_ = until;
    return true;
}

// Belongs between `beginDrawing` and the first node, with one entry for each area. An entry of 7
// copies the backdrop in place of nodes 1 to 6 and draws from node 7 on; 0 or less draws every
// node.
void Canvas::drawOverBackdrops(const std::vector<int>& drawnFrom) {
    if (!backdrops_ || drawnFrom.size() != areas_.size()) return;
    for (std::size_t index = 0; index < areas_.size(); ++index) {
        if (drawnFrom[index] <= 0) continue;
        SDL_RenderCopy(renderer_.get(), backdrops_, &filled_[index], &filled_[index]);
        reachedFrom_[index] = drawnFrom[index];
    }
}

void Canvas::dropBackdrops() {
    if (backdrops_) SDL_DestroyTexture(std::exchange(backdrops_, nullptr));
}

void Canvas::finish() {
    flush();
    if (!kept_) return;
    // Also so that the surface's size is the renderer's own again, which may have changed by the next frame.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // With `Keeping::Read` the picture stays in the texture, for `readKept` to fetch.
    if (keeping_ != Keeping::Read) showKept();
}

void Canvas::showKept() {
    if (!kept_) return;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), kept_, nullptr, nullptr);
}

bool Canvas::readKept(const Rect& pixels, std::uint32_t format, void* into, int bytesPerRow) {
    if (!kept_) return false;
    // SDL reads from the current target, so the kept texture is bound for the reading alone.
    SDL_SetRenderTarget(renderer_.get(), kept_);
    const SDL_Rect area = wholePixels(pixels);
    const bool read = SDL_RenderReadPixels(renderer_.get(), &area, format, into, bytesPerRow) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return read;
}

// Sends the batch under the current clip, texture and reached areas, so it must run before any of
// the three changes.
void Canvas::flush() {
    if (batch_.empty()) return;
    const Rect clip = clips_.back();
    const Rect reached = Rect::between(batchLow_, batchHigh_);
    for (std::size_t index = 0; index < areas_.size(); ++index) {
        if (!reached_[index]) continue;
        const Rect& area = areas_[index];
        // With one area, the clips began with it.
        const Rect within = areas_.size() == 1 ? clip : clip.intersected(area);
        if (!within.overlaps(reached)) continue;
        // When the whole batch lies inside, no triangle needs testing on its own.
        if (within.contains(reached.origin) && within.contains({reached.right(), reached.top()})) {
            submit(within, batch_);
            continue;
        }
        // A triangle that lies wholly outside the area would cost the renderer its setting up all the same.
        picked_.clear();
        // Steps of three hold because `drawQuad` adds six corners and `drawTriangle` three.
        for (auto corner = batch_.begin(); corner != batch_.end(); corner += 3) {
            const Point a = corner[0].corner.position;
            const Point b = corner[1].corner.position;
            const Point c = corner[2].corner.position;
            const Rect around = Rect::between({std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                                              {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})});
            if (within.overlaps(around)) picked_.insert(picked_.end(), corner, corner + 3);
        }
        if (!picked_.empty()) submit(within, picked_);
    }
    batch_.clear();
}

// Needs at least one vertex. SDL reads positions, colours and texels straight out of the `Vertex`
// array by stride; without indices, each three vertices in turn form a triangle.
void Canvas::submit(const Rect& within, const std::vector<Vertex>& vertices) {
    const SDL_Rect pixels = wholePixels(within);
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_.get(), batchTexture_, &first.corner.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.corner.texel.x,
                          kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
}

bool Canvas::loadMissingTextures(double patienceSeconds) {
    // A glance at each in turn, so that those that are ready do not wait behind the slowest.
    constexpr double kGlanceSeconds = 0.0002;
    // With nothing missing, `all_of` is true at once, so the remainder below never divides by
    // zero.
    for (std::size_t turn = 0; !std::ranges::all_of(missing_, &Texture::isLoaded); ++turn) {
        // Counted from `begin`, not from this call: of a patience of 0.010 with 0.004 already
        // spent, 0.006 remains.
        if (realSeconds() - begunAt_ >= patienceSeconds) break;
        missing_[turn % missing_.size()]->load(renderer_, kGlanceSeconds);
    }
    // True when at least one texture has arrived, even if others are still missing.
    return std::ranges::any_of(missing_, &Texture::isLoaded);
}

bool Canvas::missesTextures() const {
    return !std::ranges::all_of(missing_, &Texture::isLoaded);
}

// Replaces the placing and the opacity rather than adding to them, so the caller passes both
// already combined with those of any parents.
void Canvas::place(const Transform& toScene, float opacity) {
    toPixels_ = sceneToPixels_ * toScene;
    opacity_ = opacity;
}

void Canvas::pushClip(const Rect& area) {
    // What was drawn before keeps the clip that it was drawn in.
    flush();
    const Point a = toPixels_.apply(area.origin);
    const Point b = toPixels_.apply({area.right(), area.top()});
    const Rect outer = clips_.back();
    // The corners are sorted because the flip of y swaps low and high. An area from 120 to 150 in
    // a clip that ends at 100 gets low 120 and high 100; the width of -20 is then raised to 0.
    const Point low{std::max(std::min(a.x, b.x), outer.left()), std::max(std::min(a.y, b.y), outer.bottom())};
    const Point high{std::min(std::max(a.x, b.x), outer.right()), std::min(std::max(a.y, b.y), outer.top())};
    clips_.push_back({low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}});
}

void Canvas::popClip() {
    // Before the pop, since the batch belongs to the clip that is going.
    flush();
    clips_.pop_back();
}

void Canvas::drawQuad(const Rect& area, const TextureRegion& region, Color color) {
    // A region without a texture passes and is filled with the plain colour.
    if (!use(region.texture)) return;
    constexpr std::array<Point, 6> kTwoTriangles{{{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}}};
    for (const Point corner : kTwoTriangles) {
        add({area.origin + Point{corner.x * area.size.width, corner.y * area.size.height}, region.at(corner)},
            color);
    }
}

void Canvas::drawTriangle(const std::array<Corner, 3>& corners, Texture& texture) {
    if (!use(&texture)) return;
    for (const Corner& corner : corners) add(corner, kWhite);
}

void Canvas::paint(Texture& texture, const Image& patch, int x, int y) {
    texture.load(renderer_, kFullPatience);
    texture.paint(patch, x, y);
}

// Notes an unloaded texture once a frame for `loadMissingTextures`. False means that there is
// nothing to draw with yet, and the caller leaves its shape out.
bool Canvas::use(Texture* texture) {
    if (texture && !texture->isLoaded() && std::ranges::find(missing_, texture) == missing_.end()) {
        texture->prepare();
        missing_.push_back(texture);
    }
    SDL_Texture* native = texture ? texture->native() : nullptr;
    if (texture && !native) return false;
    if (measuring_) return true;
    // One batch has one texture, so shapes that share it in a row cost a single flush.
    if (native != batchTexture_) flush();
    batchTexture_ = native;
    return true;
}

void Canvas::add(const Corner& corner, Color color) {
    const Point pixel = toPixels_.apply(corner.position);
    if (measuring_) {
        // The first corner after `takeCovered` starts the box, and later ones widen it.
        coveredLow_ =
            covers_ ? Point{std::min(coveredLow_.x, pixel.x), std::min(coveredLow_.y, pixel.y)} : pixel;
        coveredHigh_ =
            covers_ ? Point{std::max(coveredHigh_.x, pixel.x), std::max(coveredHigh_.y, pixel.y)} : pixel;
        covers_ = true;
        return;
    }
    // The opacity must lie within 0 and 1 for the product to fit a byte. The fraction is cut off:
    // 255 at 0.5 gives 127.
    const auto alpha = static_cast<std::uint8_t>(color.alpha * opacity_);
    batchLow_ =
        batch_.empty() ? pixel : Point{std::min(batchLow_.x, pixel.x), std::min(batchLow_.y, pixel.y)};
    batchHigh_ =
        batch_.empty() ? pixel : Point{std::max(batchHigh_.x, pixel.x), std::max(batchHigh_.y, pixel.y)};
    batch_.push_back({{pixel, corner.texel}, color.withAlpha(alpha)});
}

}  // namespace engine
