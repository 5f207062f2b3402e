#pragma once

#include "engine/nodes/sprite.h"
#include "game/core/translation.h"
#include "game/widgets/motions.h"

namespace sanvoria {

/// The looping "thinking…" over a player whom the table waits for.
class ThinkingSprite : public engine::Sprite {
public:
    ThinkingSprite() : Sprite(translatedPicture("thinking_0.png")) {
        constexpr int kFrames = 6;
        constexpr double kSecondsPerFrame = 0.5;
        run(loopFrames(translatedPicture("thinking_%d.png"), kFrames, kSecondsPerFrame));
    }
};

}  // namespace sanvoria
