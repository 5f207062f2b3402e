#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/node.h"

namespace engine {

/// A plain rectangle, placed by its centre like every node.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas) override;

private:
    Color color_;
};

}  // namespace engine
