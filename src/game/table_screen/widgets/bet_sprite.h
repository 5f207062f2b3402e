#pragma once

#include <cstdint>
#include <vector>

#include "game/widgets/widget.h"

namespace sanvoria {

/// The bet beside a seat: up to five overlapping chips under a bubble with the amount.
class BetSprite : public Widget {
public:
    /// It starts without a bet.
    BetSprite();

    void setBet(std::int64_t amount);

    /// The picture of the largest chip that the amount covers; a transparent one below 10.
    static std::string chipNameFromAmount(std::int64_t amount);

    // Both are hidden at first; the owner shows and hides them.

    engine::Sprite* tickSprite;
    engine::Sprite* thinkingSprite;

private:
    /// From left to right, and from bottom to top.
    std::vector<engine::Sprite*> chipSprites_;
    engine::Sprite* bubbleSprite_;
    engine::Label* amountLabel_;
};

}  // namespace sanvoria
