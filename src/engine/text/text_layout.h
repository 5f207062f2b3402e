#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    /// Below 1 when the text had to shrink to fit. The widths and the size include it.
    float scale = 1;
    Size size;
    /// Whether the end gave way to an ellipsis.
    bool isCut = false;
};

/// Fits any bytes into a box, of which a side of 0 is unbounded. Lines break at spaces and between Chinese
/// characters. A text that does not fit shrinks a little, then ends in an ellipsis; one line always shows
/// whole in height, however low the box.
TextLayout layOutText(std::string_view text, Font& font, Size box);

}  // namespace engine
