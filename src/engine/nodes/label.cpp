/*
 * Lays text out when it changes, but places its glyphs only when drawn, since that needs the
 * canvas. The placed glyphs are kept from frame to frame until `layOut` or a new canvas density
 * puts them out of date.
 */
#include "engine/nodes/label.h"

#include "engine/graphics/canvas.h"

namespace engine {
namespace {

/// How much of the spare room lies before the text: both alignments count 0, 1, 2 from the start.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Divides as a float; in integers 1 / 2 would be 0 and centred text would stick to the start.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::shared_ptr<Font> font, const LabelStyle& style, std::string_view text)
    : font_(std::move(font)), style_(style), text_(text) {
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::layOut() {
    layout_ = layOutText(text_, *font_, style_.box);
    setContentSize({style_.box.width > 0 ? style_.box.width : layout_.size.width,
                    style_.box.height > 0 ? style_.box.height : layout_.size.height});
    // Makes the next `draw` place the glyphs anew, even at the same density.
    placedDensity_ = 0;
    changed();
}

void Label::placeGlyphs(Canvas& canvas) {
    const auto [width, height] = contentSize();
    const float scale = layout_.scale;
    std::vector<Font::Glyph> glyphs;
    // Heights count upwards, so the pen starts at the top of the text. In a box 100 high, centred
    // text of 40 starts at 100 - 60 * 0.5 = 80, which leaves 20 above and 20 below.
    Point pen{0, height - (height - layout_.size.height) * leadingShare(style_.verticalAlign)};
    for (const TextLayout::Line& line : layout_.lines) {
        pen.x = (width - line.width) * leadingShare(style_.align);
        for (const char32_t character : line.characters) {
            if (auto glyph = font_->glyph(character, canvas)) {
                Rect& area = glyph->area;
                area = {pen + area.origin * scale, {area.size.width * scale, area.size.height * scale}};
                glyphs.push_back(std::move(*glyph));
            }
            // Moves on even when the character has no glyph to draw, so a gap keeps its width.
            pen.x += font_->advance(character).value_or(0) * scale;
        }
        pen.y -= font_->linePitch() * scale;
    }
    glyphs_ = std::move(glyphs);
    placedDensity_ = canvas.density();
}

void Label::draw(Canvas& canvas) {
    if (placedDensity_ != canvas.density()) placeGlyphs(canvas);
    if (style_.shadow) {
        constexpr Color kShadow = kBlack.withAlpha(170);
        // All shadows go first, so that none falls on a neighbouring letter.
        for (const Font::Glyph& glyph : glyphs_) {
            canvas.drawQuad({glyph.area.origin + *style_.shadow, glyph.area.size}, glyph.region, kShadow);
        }
    }
    for (const Font::Glyph& glyph : glyphs_) canvas.drawQuad(glyph.area, glyph.region, style_.color);
}

}  // namespace engine
