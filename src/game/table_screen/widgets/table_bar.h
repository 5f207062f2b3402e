#pragma once

#include "base/format.h"
#include "engine/geometry.h"

// The bar at the foot of the table, on which the chip menu and the info line take turns.

namespace sanvoria {

inline constexpr engine::Point kTableBarAt{-12, 23};

inline std::string tableBarPicture(int tableIndex) {
    return base::format("table_%d_menu.png", tableIndex);
}

}  // namespace sanvoria
