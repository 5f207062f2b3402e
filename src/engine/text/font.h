#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/graphics/texture.h"

namespace engine {

class Canvas;

/// A typeface at one size. All measures are in design units.
class Font {
public:
    struct Glyph {
        /// Keeps the texture of `region` alive.
        std::shared_ptr<Texture> page;
        TextureRegion region;
        /// From the pen, which stands at the top of the line.
        Rect area;
    };

    virtual ~Font() = default;

    /// The height of one line on its own.
    virtual float height() const = 0;
    /// The distance from one line to the next; 0 for a font whose texts never wrap.
    virtual float linePitch() const = 0;
    /// How far the pen moves; nothing for a character that the font lacks.
    virtual std::optional<float> advance(char32_t character) = 0;
    /// What is shown in place of a character that the font lacks; nothing leaves it out.
    virtual std::optional<char32_t> substitute(char32_t character) = 0;
    /// The picture of a character, sharp at the canvas's density; nothing for a blank.
    virtual std::optional<Glyph> glyph(char32_t character, Canvas& canvas) = 0;
};

/// The font of an ".otf" asset at a size; one that does not load is reported and shows nothing.
std::shared_ptr<Font> trueTypeFont(std::string_view file, float size);

/// The font of a ".fnt" asset; one that does not load is reported and shows nothing.
std::shared_ptr<Font> bitmapFont(std::string_view file);

}  // namespace engine
