#pragma once

#include "engine/scene/node.h"

namespace sanvoria {

class NodewerkUtils {
public:
    /// Scales the node so that its content, counted in whole pixels, has that size. A node with less than a
    /// pixel of content either way is left alone.
    static void scaleToPixel(engine::Node& node, int width, int height);
};

}  // namespace sanvoria
