#pragma once

#include <cstdint>

#include "game/widgets/popup.h"
#include "game/widgets/result_player_sprite.h"

namespace sanvoria {

/// The final standings of a game, as they are when it opens. A cup lands on every seat that came first, and
/// adds the first-place bonus to the amount in its row.
class ResultSprite : public Popup {
public:
    ResultSprite();

private:
    void awardCup(ResultPlayerSprite& row, std::int64_t totalWithBonus);
};

}  // namespace sanvoria
