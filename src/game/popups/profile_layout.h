#pragma once

#include "engine/geometry.h"

// Where the profile's parts stand, from the popup's centre.

namespace sanvoria {

/// The first page: the name, the picture and the log-in.
inline constexpr struct ProfileLayout {
    engine::Point nameTitle{0, 300};
    engine::Point nameBox{0, 252};
    engine::Size nameText{500, 32};
    engine::Point modeTitle{0, 150};
    engine::Point modeMenu{0, 90};
    engine::Point avatar{0, -95};
    int avatarSide = 140;
    engine::Point moreButton{120, -95};
    /// Of the notice that stands in for the log-in buttons.
    engine::Size linkedText{539, 80};
} kProfileLayout{};

/// The pages of avatars to choose from, three to a line.
inline constexpr struct AvatarPagesLayout {
    int columns = 3;
    /// Each avatar's square.
    float cell = 140;
    /// The height of the first line.
    float top = 300;
    /// From the avatar's centre.
    engine::Point lock{55, -50};
    engine::Size lockSize{40, 40};
} kAvatarPagesLayout{};

}  // namespace sanvoria
