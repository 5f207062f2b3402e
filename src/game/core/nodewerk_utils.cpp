/*
 * Fits a node to a size in pixels by its scale.
 */
#include "game/core/nodewerk_utils.h"

#include <cmath>

namespace sanvoria {

void NodewerkUtils::scaleToPixel(engine::Node& node, int width, int height) {
    // Content 200.7 wide counts as 200, so a width of 100 gives a scale of 0.5.
    const float contentWidth = std::trunc(node.contentSize().width);
    const float contentHeight = std::trunc(node.contentSize().height);
    if (contentWidth > 0 && contentHeight > 0) node.setScale(width / contentWidth, height / contentHeight);
}

}  // namespace sanvoria
