#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/instance.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// Advances are measured once at this size, so that a text's layout does not depend on the window's.
constexpr int kMeasuringSize = 500;
/// Of the font size: how far the baseline lies below the top of a line, as in every CJK face.
constexpr float kBaseline = 0.88F;
constexpr float kLinePitch = 1.3F;
constexpr char32_t kMissingMark = U'□';
/// Clear pixels around a glyph, so that filtering picks up nothing of its neighbours.
constexpr int kMargin = 2;

/// Glyphs seldom land on whole pixels; drawing them down from up to twice the size keeps them even.
float rasterDensity(float canvasDensity) {
    return std::max(canvasDensity, std::min(2 * canvasDensity, 2.0F));
}

/// One font file.
class Face {
public:
    /// A glyph in the atlas; its area is in pixels from the pen on the baseline.
    struct Raster {
        GlyphAtlas::Slot slot;
        Rect area;
    };

    explicit Face(std::string_view file) {
        TTF_Init();
        font_ = TTF_OpenFont(FileSystem::getInstance().assetPath(file).c_str(), size_);
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        } else {
            reportMissingAsset("font", file);
        }
    }
    ~Face() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// As a fraction of the font size.
    std::optional<float> advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew && font_ && TTF_GlyphIsProvided32(font_, character)) {
            int pixels = 0;
            resize(kMeasuringSize);
            TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = static_cast<float>(pixels) / kMeasuringSize;
        }
        return entry->second;
    }

    const Raster& raster(char32_t character, int size, Canvas& canvas) {
        const auto [entry, isNew] = rasters_.try_emplace({size, character});
        Raster& raster = entry->second;
        const bool pageIsGone = raster.slot.region.texture && raster.slot.page.expired();
        if (font_ && (isNew || pageIsGone)) raster = rasterize(character, size, canvas);
        return raster;
    }

private:
    void resize(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    }

    Raster rasterize(char32_t character, int size, Canvas& canvas) {
        resize(size);
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(font_, character, &left, &right, &bottom, &top, nullptr);
        if (right <= left || top <= bottom) return {};
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
            TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!line) return {};

        // The rendered line starts at the pen and the ascent, or further out where the glyph reaches beyond
        // them.
        const SDL_Rect ink{std::max(left, 0) - kMargin, std::max(TTF_FontAscent(font_) - top, 0) - kMargin,
                           right - left + 2 * kMargin, top - bottom + 2 * kMargin};
        return {base::instance<GlyphAtlas>().add(cutOut(*line, ink), canvas),
                {{static_cast<float>(left - kMargin), static_cast<float>(bottom - kMargin)},
                 {static_cast<float>(ink.w), static_cast<float>(ink.h)}}};
    }

    /// White pixels with the coverage of that part of a rendered line.
    static Image cutOut(const SDL_Surface& line, const SDL_Rect& area) {
        Image picture = Image::filled(area.w, area.h, 255);
        std::size_t alpha = 3;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x, alpha += Image::kBytesPerPixel) {
                const bool inside = x >= 0 && x < line.w && y >= 0 && y < line.h;
                picture.pixels[alpha] =
                    inside ? static_cast<const Uint32*>(line.pixels)[y * line.pitch / 4 + x] >> 24 : 0;
            }
        }
        return picture;
    }

    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
    std::unordered_map<char32_t, std::optional<float>> advances_;
    std::map<std::pair<int, char32_t>, Raster> rasters_;
};

class TrueTypeFont : public Font {
public:
    TrueTypeFont(std::shared_ptr<Face> face, float size) : face_(std::move(face)), size_(size) {}

    float height() const override { return size_; }
    float linePitch() const override { return size_ * kLinePitch; }

    std::optional<float> advance(char32_t character) override {
        const auto fraction = face_->advance(character);
        return fraction ? std::optional(*fraction * size_) : std::nullopt;
    }

    std::optional<char32_t> substitute(char32_t) override { return kMissingMark; }

    std::optional<Glyph> glyph(char32_t character, Canvas& canvas) override {
        const int pixels = static_cast<int>(std::ceil(size_ * rasterDensity(canvas.density())));
        const auto& [slot, area] = face_->raster(character, pixels, canvas);
        if (!slot.region.texture) return std::nullopt;
        const float scale = size_ / static_cast<float>(pixels);
        return Glyph{slot.page.lock(),
                     slot.region,
                     {area.origin * scale - Point{0, kBaseline * size_},
                      {area.size.width * scale, area.size.height * scale}}};
    }

private:
    std::shared_ptr<Face> face_;
    float size_;
};

struct OpenFaces {
    std::map<std::string, std::shared_ptr<Face>> byFile;
};

}  // namespace

std::shared_ptr<Font> trueTypeFont(std::string_view file, float size) {
    auto& face = base::instance<OpenFaces>().byFile[std::string(file)];
    if (!face) face = std::make_shared<Face>(file);
    return std::make_shared<TrueTypeFont>(face, size);
}

}  // namespace engine
