/*
 * Draws SVG with librsvg into memory that Cairo shares, and converts the result to straight alpha.
 * The other two steps prepare a picture for filtering: `bleedColours()` works on the picture
 * alone, and `pasteExtruded()` then copies it into the texture, border included. Both read past
 * the edge through `nearest()`.
 */
#include "asset_baker/pictures/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "asset_baker/job.h"
#include "asset_baker/pictures/owned.h"

namespace asset_baker {
namespace {

void drawSvg(const std::string& svg, cairo_surface_t* surface, const RsvgRectangle& area) {
    GError* error = nullptr;
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface));
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &area, &error))
        throw BakeError(Owned<GError, g_error_free>(error)->message);
    // Finishes pending drawing before the caller reads the memory behind the surface.
    cairo_surface_flush(surface);
}

// Half of alpha is added to round to the nearest value: for 0x80400000, red is (64 * 255 + 64) /
// 128 = 128.
Pixel fromPremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height) {
    Bitmap bitmap(width, height);
    std::vector<std::uint32_t> drawn(bitmap.pixels_.size());
    // The surface draws into `drawn` without owning it, so `drawn` is declared first and outlives
    // it.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(drawn.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    drawSvg(svg, surface.get(), {0, 0, static_cast<double>(width), static_cast<double>(height)});
    std::ranges::transform(drawn, bitmap.pixels_.begin(), fromPremultiplied);
    return bitmap;
}

void Bitmap::bleedColours() {
    // Works in place, yet a colour spreads by one pixel only: filled pixels keep alpha 0, and the
    // strict comparison below never picks those as a source. A pixel without any visible neighbour
    // becomes transparent black.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha != 0) continue;
            Pixel mostSolid;
            for (const int dy : {-1, 0, 1}) {
                for (const int dx : {-1, 0, 1}) {
                    const Pixel& neighbour = nearest(x + dx, y + dy);
                    if (neighbour.alpha > mostSolid.alpha) mostSolid = neighbour;
                }
            }
            at(x, y) = {mostSolid.red, mostSolid.green, mostSolid.blue, 0};
        }
    }
}

void Bitmap::pasteExtruded(const Bitmap& picture, int left, int top) {
    // Writes one pixel beyond each side, and `at()` checks no bounds, so the target needs that
    // margin. `pack()` leaves it around each frame.
    for (int y = -1; y <= picture.height_; ++y) {
        for (int x = -1; x <= picture.width_; ++x) at(left + x, top + y) = picture.nearest(x, y);
    }
}

// Needs a bitmap of at least one pixel, or the upper limit of the clamp would lie below the lower.
const Pixel& Bitmap::nearest(int x, int y) const {
    return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

}  // namespace asset_baker
