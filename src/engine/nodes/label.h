#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct LabelStyle {
    /// A side of 0 is as long as the text needs.
    Size box;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    Color color = kWhite;
    /// Where a black copy is drawn beneath the text.
    std::optional<Point> shadow;
};

/// A text in a box, which is its content. It is laid out when it changes, and only then.
class Label : public Node {
public:
    Label(std::shared_ptr<Font> font, const LabelStyle& style, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    Color color() const { return style_.color; }
    void setColor(Color color) { change(style_.color, color); }
    const TextLayout& layout() const { return layout_; }

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();
    void placeGlyphs(Canvas& canvas);

    std::shared_ptr<Font> font_;
    LabelStyle style_;
    std::string text_;
    TextLayout layout_;
    std::vector<Font::Glyph> glyphs_;
    /// The canvas's density when the glyphs were placed; 0 when they are out of date.
    float placedDensity_ = 0;
};

}  // namespace engine
