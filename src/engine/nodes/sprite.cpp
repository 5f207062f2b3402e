/*
 * Shows a frame by drawing its region over the content box. A frame other than the current one
 * marks the node changed and sets the content size, to an empty Size when there is none.
 */
#include "engine/nodes/sprite.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/frame_cache.h"

namespace engine {

void Sprite::setFrame(std::string_view name) {
    if (name != frameName()) setFrame(FrameCache::getInstance().frame(name));
}

void Sprite::setFrame(std::shared_ptr<const SpriteFrame> frame) {
    if (frame == frame_) return;
    frame_ = std::move(frame);
    changed();
    setContentSize(frame_ ? frame_->size : Size{});
}

std::string_view Sprite::frameName() const {
    return frame_ ? frame_->name : std::string_view();
}

void Sprite::draw(Canvas& canvas) {
    if (frame_) canvas.drawQuad({{}, contentSize()}, frame_->region);
}

}  // namespace engine
