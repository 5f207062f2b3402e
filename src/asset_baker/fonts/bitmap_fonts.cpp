/*
 * Plans one job for each font in the manifest; the job draws the font's characters on a single
 * page and describes them in a text file. layOut fixes each glyph's box and place, and both
 * describe and drawGlyph read these, which keeps the metrics in step with the pixels. bakeFont
 * scales the manifest's sizes once, and requireFit stops a job before it writes anything.
 */
#include "asset_baker/fonts/bitmap_fonts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "asset_baker/files.h"
#include "asset_baker/fonts/typeset_text.h"
#include "base/format.h"
#include "base/utf8.h"

namespace asset_baker {
namespace {

// All measures but the manifest's are texture pixels.
constexpr int kScale = 2;
constexpr int kPageWidth = 512;
constexpr double kOutline = 2.5;
// Must exceed kOutline, as the stroke reaches that far beyond the ink: 4 - 2.5 leaves 1.5 pixels
// for soft edges.
constexpr int kMargin = 4;
constexpr double kDigitHeightPerSize = 0.73;

struct Style {
    std::string name;
    std::string family;
    int size = 0;
    int lineHeight = 0;
    base::Json ink;

    // With size 40 and lineHeight 60 this is 29.2, and baseline() gives (60 + 29.2) / 2 = 44.6,
    // rounded to 45.
    double digitHeight() const { return size * kDigitHeightPerSize; }
    /// Digits stand in the middle of their line, so that centred labels look centred.
    int baseline() const { return static_cast<int>(std::lround((lineHeight + digitHeight()) / 2)); }
};

struct Glyph {
    TypesetText shape;
    /// The ink with its margin, from the start of the baseline.
    TypesetText::Bounds box;
    // The top left corner of the box on the page, margin included.
    int pageX = 0;
    int pageY = 0;
};

// The map orders glyphs by code point, so the description comes out the same whatever order the
// manifest lists them in, apart from their places.
struct Page {
    std::map<char32_t, Glyph> glyphs;
    int height = 0;
};

struct Colour {
    double red, green, blue, alpha;
};

Colour parseColour(const std::string& text) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) throw BakeError("\"" + text + "\" is not a colour such as #rrggbb or #rrggbbaa");
    // The added "ff" makes a six-digit colour opaque and is not read after eight digits. For
    // "#ff8000", channel(3) reads "80", which is 128 / 255, and channel(7) reads the added "ff",
    // which is 1.
    const auto channel = [digits = text + "ff"](int at) {
        return std::stoi(digits.substr(at, 2), nullptr, 16) / 255.0;
    };
    return {channel(1), channel(3), channel(5), channel(7)};
}

/// Lays the glyphs out in rows.
Page layOut(const std::string& characters, const Style& style) {
    Page page;
    int x = 0;
    int y = 0;
    for (const char32_t character : base::decodeUtf8(characters)) {
        const TypesetText shape(base::encodeUtf8({&character, 1}), style.family, style.size);
        const auto ink = shape.ink();
        const TypesetText::Bounds box{ink.x - kMargin, ink.y - kMargin, ink.width + 2 * kMargin,
                                      ink.height + 2 * kMargin};
        // A new row starts below the tallest box so far. With boxes 200 wide, two fit, and the
        // third would end at 600, past 512, so it moves to x = 0.
        if (x + box.width > kPageWidth) {
            x = 0;
            y = page.height;
        }
        // A character listed twice keeps its first place, since emplace does not replace an entry.
        page.glyphs.emplace(character, Glyph{shape, box, x, y});
        x += box.width;
        page.height = std::max(page.height, y + box.height);
    }
    return page;
}

// Adds up the same advances that describe writes out. The room is in the manifest's units: a room
// of 50 allows 100 texture pixels, and a width of 101 is reported as 50.5.
void requireFit(const Page& page, const std::string& text, int room) {
    int width = 0;
    for (const char32_t character : base::decodeUtf8(text)) {
        if (!page.glyphs.contains(character)) throw BakeError("missing glyph in \"" + text + '"');
        width += page.glyphs.at(character).shape.advance();
    }
    if (width > room * kScale) {
        throw BakeError(
            base::format("\"%s\" is %.1f wide and does not fit %d", text, 1.0 * width / kScale, room));
    }
}

void drawGlyph(cairo_t* canvas, const Glyph& glyph, const Style& style) {
    const Colour outline = parseColour(style.ink["outline"].asString());
    const Colour top = parseColour(style.ink["top"].asString());
    const Colour bottom = parseColour(style.ink["bottom"].asString());
    // box.y is negative for ink above the baseline, so subtracting it moves down from the top of
    // the box: pageY 100 and box.y -34 put the baseline at 134.
    const int baseline = glyph.pageY - glyph.box.y;

    glyph.shape.trace(canvas, glyph.pageX - glyph.box.x, baseline);
    cairo_set_source_rgba(canvas, outline.red, outline.green, outline.blue, outline.alpha);
    // A stroke is centred on the path, so half of its width lies outside the glyph. The fill is
    // drawn later and covers the inner half.
    cairo_set_line_width(canvas, 2 * kOutline);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path, which cairo_fill needs below.
    cairo_stroke_preserve(canvas);

    // Runs from the top of the digits to the baseline. Ink beyond that, such as a comma's tail,
    // takes the nearer end colour, because cairo pads gradients by default.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline - style.digitHeight(), 0, baseline);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.red, top.green, top.blue, top.alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.red, bottom.green, bottom.blue, bottom.alpha);
    cairo_set_source(canvas, gradient);
    cairo_fill(canvas);
    cairo_pattern_destroy(gradient);
}

void writePicture(const Page& page, const Style& style, const std::string& path) {
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidth, page.height), cairo_surface_destroy);
    const std::shared_ptr<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
    for (const auto& [character, glyph] : page.glyphs) drawGlyph(canvas.get(), glyph, style);
    // A surface that could not be created carries its error along, and it shows up here.
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError("cannot write " + path);
    }
}

std::string describe(const Page& page, const Style& style) {
    std::string text =
        base::format("info face=\"%s\" size=%d unicode=1 scale=%d\n", style.name, style.size, kScale);
    text += base::format("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1\n", style.lineHeight,
                         style.baseline(), kPageWidth, page.height);
    text += base::format("page id=0 file=\"%s.png\"\nchars count=%d\n", style.name, page.glyphs.size());
    for (const auto& [character, glyph] : page.glyphs) {
        // The box and offsets include the margin but xadvance does not, so neighbouring margins
        // overlap and the outline does not spread the text. yoffset counts from the top of the
        // line: baseline 45 and box.y -34 give 11.
        text +=
            base::format("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0\n",
                         character, glyph.pageX, glyph.pageY, glyph.box.width, glyph.box.height, glyph.box.x,
                         style.baseline() + glyph.box.y, glyph.shape.advance());
    }
    return text;
}

void bakeFont(const base::JsonDocument& manifest, const std::string& name, const std::string& stem) {
    const base::Json font = manifest["fonts"][name];
    const Style style{.name = name,
                      .family = font["family"].asString(manifest["family"].asString()),
                      .size = font["size"].asInt() * kScale,
                      .lineHeight = font["line"].asInt() * kScale,
                      .ink = manifest["inks"][font["ink"].asString()]};
    if (style.size <= 0 || style.lineHeight <= 0 || !style.ink.exists()) {
        throw BakeError("needs a \"size\", a \"line\" and one of the inks");
    }
    const Page page = layOut(manifest["characters"].asString() + font["extra"].asString(), style);
    requireFit(page, font["widest"].asString(), font["room"].asInt());
    // Goes before the picture because writeFile makes the "fonts/" folder, which cairo's PNG
    // writer would not do.
    writeFile(stem + ".fnt", describe(page, style));
    writePicture(page, style, stem + ".png");
}

}  // namespace

Jobs planBitmapFonts(const std::string& sources) {
    const std::string path = sources + "fonts/bitmap_fonts.json";
    const base::JsonDocument manifest = readJson(path);
    Jobs jobs;
    for (const auto& member : manifest["fonts"].members()) {
        const std::string name(member.first);
        const std::string stem = "fonts/" + name;
        // The manifest is the only input, so any edit to it bakes all these fonts again. The
        // lambda copies what it captures, since the job outlives this loop.
        jobs.push_back({.name = stem + ".fnt",
                        .inputs = {path},
                        .outputs = {stem + ".fnt", stem + ".png"},
                        .bake = [=](const std::string& folder) { bakeFont(manifest, name, folder + stem); }});
    }
    return jobs;
}

}  // namespace asset_baker
