#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

struct SpriteFrame;

/// Shows one frame, whose size is its content size. Without a frame it draws nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string_view frameName) { setFrame(frameName); }

    void setFrame(std::string_view frameName);
    void setFrame(std::shared_ptr<const SpriteFrame> frame);
    /// Empty without a frame.
    std::string_view frameName() const;

protected:
    const SpriteFrame* frame() const { return frame_.get(); }
    void draw(Canvas& canvas) override;

private:
    std::shared_ptr<const SpriteFrame> frame_;
};

}  // namespace engine
