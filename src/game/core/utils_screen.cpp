/*
 * Sorts screens by height over width, asked of the director at each call; an upright 4:3 screen
 * has about 1.33.
 */
#include "engine/scene/director.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

float heightOverWidth() {
    const engine::Size visible = engine::Director::getInstance().visibleSize();
    return visible.height / visible.width;
}

}  // namespace

bool Utils::is4To3() {
    // The limit takes in 3:2 screens, at 1.5, as well.
    return heightOverWidth() < 1.6f;
}

bool Utils::smallerThan3To2() {
    return heightOverWidth() < 1.5f;
}

bool Utils::heightToWidthGreaterThan2() {
    // 16:9 screens, at about 1.78, stay just below the limit.
    return heightOverWidth() > 1.8f;
}

}  // namespace sanvoria
