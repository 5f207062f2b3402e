#pragma once

#include "engine/geometry.h"

namespace sanvoria {

/// Where the main menu's parts stand.
inline constexpr struct MainSceneLayout {
    /// From the centre of what the screen shows.
    engine::Point centreMenu{0, 26};
    float centreMenuGap = 8;
    /// The upper of the two rows at the foot, as high above the lower edge.
    float upperRowHeight = 165;
    /// The cursor over the rules button, from the middle of a line that high above the lower edge.
    float cursorHeight = 255;
    engine::Point cursorOffset{-43, 0};
    /// The cat walks on a line this far above the window's centre.
    float catAboveCentre = 270;
    /// The spinner under the notice of a loading ad, from the centre of what the screen shows, before the
    /// popups' scale.
    engine::Point loadingAdSpinner{0, -350};
} kMainSceneLayout{};

}  // namespace sanvoria
