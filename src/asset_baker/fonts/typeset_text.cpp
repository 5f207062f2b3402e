/*
 * Shapes a text with Pango and answers questions about its ink, advance and wrapping, or adds its
 * outlines to a cairo path. The constructor sets the font, then the text, then checks every run,
 * so an object that exists has all its glyphs. The methods work on one shared layout, and
 * linesWhenWrappedTo changes it for those called afterwards.
 */
#include "asset_baker/fonts/typeset_text.h"

#include <pango/pangocairo.h>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

// The caller owns the result. The layout keeps its own reference to the context, and the context
// copies the options, so both are released here.
PangoLayout* newUnhintedLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    pango_context_set_round_glyph_positions(context, false);
    PangoLayout* layout = pango_layout_new(context);
    cairo_font_options_destroy(options);
    g_object_unref(context);
    return layout;
}

void setFont(PangoLayout* layout, const std::string& family, double size) {
    PangoFontDescription* font = pango_font_description_from_string(family.c_str());
    // An absolute size is in pixels times PANGO_SCALE, whatever the screen's resolution: 32 pixels
    // become 32 * 1024 = 32768.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over the attribute, and the layout takes its own reference to the list, so
    // only the list is released below.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum"));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// Pango borrows a missing glyph from whatever font the machine has, which the game cannot do.
bool isComplete(const PangoGlyphItem& run, const std::string& family) {
    for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
        if (run.glyphs->glyphs[index].glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false;
    }
    PangoFontDescription* font = pango_font_describe(run.item->analysis.font);
    // The font that Pango chose must appear in the description: "Noto Sans CJK SC" is found in
    // "Inter, Noto Sans CJK SC, Bold", while a borrowed "DejaVu Sans" is not.
    const bool named = family.find(pango_font_description_get_family(font)) != std::string::npos;
    pango_font_description_free(font);
    return named;
}

void requireGlyphs(PangoLayout* layout, const std::string& text, const std::string& family) {
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        for (GSList* link = static_cast<PangoLayoutLine*>(line->data)->runs; link; link = link->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(link->data);
            if (isComplete(run, family)) continue;
            // Pango gives the offset and length in bytes of UTF-8, which is what substr counts in.
            throw BakeError(base::format("missing glyph: %s lacks \"%s\"", family,
                                         text.substr(run.item->offset, run.item->length)));
        }
    }
}

}  // namespace

TypesetText::TypesetText(const std::string& text, const std::string& family, double size)
    : layout_(newUnhintedLayout(), g_object_unref) {
    setFont(layout_.get(), family, size);
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    requireGlyphs(layout_.get(), text, family);
}

TypesetText::Bounds TypesetText::ink() const {
    PangoRectangle ink;
    // Extents are relative to the baseline's start with y pointing down, so ink above the baseline
    // has a negative y. Only the first line is measured.
    pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(layout_.get(), 0), &ink, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

int TypesetText::advance() const {
    int width = 0;
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Rounds to the nearest pixel: 20992 units are 20.5 pixels and give 21.
    return PANGO_PIXELS(width);
}

// The width stays set, so ink, advance and trace then see the wrapped text, also in copies of this
// object, which share the layout.
int TypesetText::linesWhenWrappedTo(int width) {
    pango_layout_set_width(layout_.get(), width * PANGO_SCALE);
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    return pango_layout_get_line_count(layout_.get());
}

void TypesetText::trace(cairo_t* canvas, double x, double y) const {
    // Pango starts the line's path at the current point, so this sets the place.
    cairo_move_to(canvas, x, y);
    pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(layout_.get(), 0));
}

}  // namespace asset_baker
