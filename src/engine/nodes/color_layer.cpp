/*
 * Draws the node's content rectangle as one quad of one colour, with an empty texture region.
 */
#include "engine/nodes/color_layer.h"

#include "engine/graphics/canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) : color_(color) {
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.drawQuad({{}, contentSize()}, {}, color_);
}

}  // namespace engine
