/*
 * Replaces `<words>` and `<emoji>` by elements that need no font when the SVG is drawn. Both kinds
 * are first laid out as a `Line` at one fixed size, which also checks that the named fonts have
 * every glyph. Words then become a scaled outline, and an emoji becomes an embedded PNG. Each
 * element is renamed in place, so it keeps its position in the painting order and its other
 * attributes.
 */
#include "asset_baker/pictures/lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "asset_baker/job.h"
#include "asset_baker/pictures/arithmetic.h"
#include "asset_baker/pictures/drawing.h"
#include "asset_baker/pictures/owned.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";
/// Everything is laid out at the size of the emoji font's bitmaps, and scaled from there.
constexpr double kLayoutSize = 109;
/// How far above the baseline the middle of capitals and of Chinese characters lies, in font sizes.
constexpr double kMiddleHeight = 0.37;
// Words may shrink to three quarters of their size: those of size 40 go down to 30, and beyond
// that the bake fails.
constexpr double kSmallestShrink = 0.75;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

/// One line of text, in nothing but the named fonts.
class Line {
public:
    // The order matters: font options and description must be set before the layout is measured,
    // and the glyph check reads the finished layout. The context may go at the end, since the
    // layout holds its own reference to it.
    Line(const std::string& text, const char* fonts) {
        const Owned<PangoContext, g_object_unref> context(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> unhinted(cairo_font_options_create());
        // Hinting fits glyphs and their spacing to the pixel grid of one size. The layout is
        // scaled afterwards, so both are turned off to keep the proportions.
        cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), unhinted.get());

        const FontDescription wanted(pango_font_description_from_string(fonts));
        // An absolute size is in pixels, counted in Pango units, and so does not depend on a
        // screen resolution.
        pango_font_description_set_absolute_size(wanted.get(), kLayoutSize * PANGO_SCALE);
        layout_.reset(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout_.get(), wanted.get());
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
        pango_layout_get_pixel_size(layout_.get(), &width, &height);
        requireGlyphs(text, fonts);
    }

    PangoLayout* layout() const { return layout_.get(); }
    double baseline() const { return pango_units_to_double(pango_layout_get_baseline(layout())); }

    int width = 0;
    int height = 0;

private:
    /// Pango would quietly borrow a glyph from whatever font this machine has, or draw a box.
    void requireGlyphs(const std::string& text, std::string_view fonts) const {
        // Checks the first line only, which fits a class that holds one line of text.
        for (GSList* link = pango_layout_get_line_readonly(layout(), 0)->runs; link; link = link->next) {
            const auto* run = static_cast<PangoLayoutRun*>(link->data);
            const PangoItem* item = run->item;
            const PangoGlyphString* glyphs = run->glyphs;
            const bool complete = std::none_of(
                glyphs->glyphs, glyphs->glyphs + glyphs->num_glyphs,
                [](const PangoGlyphInfo& info) { return info.glyph & PANGO_GLYPH_UNKNOWN_FLAG; });
            // Two ways to fail: no font had the glyph, or a font that was not asked for supplied
            // it. `fonts` may list several families and a style, so the family is searched for
            // inside it, not compared with it.
            if (!complete || fonts.find(familyOf(item->analysis.font)) == fonts.npos) {
                // Offset and length of a Pango item count bytes, as `substr` does, so this cuts
                // out just the run that failed.
                throw BakeError(base::format("missing glyph: \"%s\" cannot be written in %s",
                                             text.substr(item->offset, item->length), fonts));
            }
        }
    }

    // The family name belongs to the description. That temporary lives until the end of the
    // statement, by which time the returned string has its own copy.
    static std::string familyOf(PangoFont* font) {
        return pango_font_description_get_family(FontDescription(pango_font_describe(font)).get());
    }

    Owned<PangoLayout, g_object_unref> layout_;
};

/// The line's outline as SVG path data, with its top left corner at (left, top).
std::string outline(const Line& line, double left, double top, double scale) {
    // Unbounded, because Cairo leaves out glyphs that lie far beyond a surface.
    const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Canvas canvas(cairo_create(surface.get()));
    pango_cairo_layout_path(canvas.get(), line.layout());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas.get()));

    std::string data;
    // Cairo stores each step as a header followed by its points. The length includes the header: 2
    // for a move or a line, 4 for a curve, 1 for closing the path.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        const auto step = path->data[at].header;
        data += "MLCZ"[step.type];  // In the order of `cairo_path_data_type_t`.
        for (int index = 1; index < step.length; ++index) {
            const auto point = path->data[at + index].point;
            data += numberText(left + point.x * scale) + ' ' + numberText(top + point.y * scale) + ' ';
        }
    }
    return data;
}

// Finds the scale first and the position after it, since a shrunken line is narrower and its
// baseline moves.
void letterWords(pugi::xml_node words) {
    const std::string text = words.text().get();
    if (!words.attribute("fit") || !words.attribute("font") || !words.attribute("size"))
        throw BakeError(base::format("the words \"%s\" need a font, a size and a width to fit", text));
    const Line line(text, words.attribute("font").value());

    const double wantedScale = words.attribute("size").as_double() / kLayoutSize;
    const double room = words.attribute("fit").as_double();
    // A line laid out 400 wide, at size 54.5, has a wanted scale of 0.5 and would be 200 wide.
    // With `fit` at 160 the scale drops to 0.4, which is allowed; at 140 it would be 0.35, below
    // the limit of 0.375. The minimum width of 1 avoids dividing by zero for empty text.
    const double scale = std::min(wantedScale, room / std::max(line.width, 1));
    if (scale < wantedScale * kSmallestShrink) {
        throw BakeError(base::format("the words \"%s\" do not fit: they are %.0f wide, with room for %.0f",
                                     text, line.width * wantedScale, room));
    }

    const std::string_view anchor = words.attribute("anchor").value();
    // The part of the width that lies left of `x`. Any other anchor, or none, centres the line.
    const double leftShare = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
    const double left = words.attribute("x").as_double() - line.width * scale * leftShare;
    // Places the baseline 0.37 font sizes below `y`, so that the middle of the capitals falls on
    // `y`. At a final size of 100 the baseline is 37 units lower.
    const double top =
        words.attribute("y").as_double() + (kMiddleHeight * kLayoutSize - line.baseline()) * scale;
    // Renaming keeps attributes such as fill and stroke, which then apply to the path.
    words.set_name("path");
    words.append_attribute("d") = outline(line, left, top, scale).c_str();
}

// Draws the line at layout size, whatever size the emoji is given, and leaves the scaling to the
// SVG renderer.
std::string pngAddress(const Line& line) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, line.width, line.height));
    // The canvas is a temporary, so it is released, with its drawing done, before the surface is
    // written out.
    pango_cairo_show_layout(Canvas(cairo_create(surface.get())).get(), line.layout());

    std::basic_string<unsigned char> png;
    // Captures nothing, because Cairo takes a plain function pointer; the string arrives through
    // the `bytes` argument instead.
    const auto append = [](void* bytes, const unsigned char* more, unsigned length) {
        static_cast<decltype(png)*>(bytes)->append(more, length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    const Owned<char, g_free> encoded(g_base64_encode(png.data(), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

void letterEmoji(pugi::xml_node emoji) {
    const Line line(emoji.text().get(), kEmojiFont);
    // A sequence that the font cannot join comes out as its parts, side by side.
    if (line.width == 0 || line.width > line.height * 1.5)
        throw BakeError(base::format("missing glyph: \"%s\" is not one emoji", emoji.text().get()));

    // `size` sets the height, and the width follows the glyph's proportions: a line of 136 by 128
    // at size 32 becomes 34 wide.
    const double height = emoji.attribute("size").as_double();
    const double width = height * line.width / line.height;
    // Removes the old attribute first, so that none appears twice. The new `x` and `y` are worked
    // out from the old ones before the call removes them.
    const auto set = [&](const char* name, double value) {
        emoji.remove_attribute(name);
        emoji.append_attribute(name) = value;
    };
    set("x", emoji.attribute("x").as_double() - width / 2);
    set("y", emoji.attribute("y").as_double() - height / 2);
    set("width", width);
    set("height", height);
    emoji.set_name("image");
    emoji.append_attribute("href") = pngAddress(line).c_str();
}

}  // namespace

std::string letter(const std::string& svg) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    // `select_nodes` returns a finished set, so renaming its elements does not disturb the loop.
    for (const pugi::xpath_node& words : document.select_nodes("//words")) letterWords(words.node());
    for (const pugi::xpath_node& emoji : document.select_nodes("//emoji")) letterEmoji(emoji.node());
    return toText(document);
}

}  // namespace asset_baker
