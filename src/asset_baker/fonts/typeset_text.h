#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace asset_baker {

/// A text set in the named fonts, without hinting and with digits of one width. Measures are pixels.
class TypesetText {
public:
    /// `family` is a Pango description such as "Inter, Noto Sans CJK SC, Bold". Throws a `BakeError` when a
    /// character is in none of the families that it names.
    TypesetText(const std::string& text, const std::string& family, double size);

    struct Bounds {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// What the glyphs cover, from the start of the baseline.
    Bounds ink() const;
    int advance() const;
    int linesWhenWrappedTo(int width);

    /// Adds the glyphs' outlines to the path, with the baseline starting at (x, y).
    void trace(cairo_t* canvas, double x, double y) const;

private:
    std::shared_ptr<PangoLayout> layout_;
};

}  // namespace asset_baker
