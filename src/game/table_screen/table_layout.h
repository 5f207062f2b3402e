#pragma once

#include <array>

#include "engine/geometry.h"
#include "rules/table_scheme.h"

// Where things stand on the table, and which table it is.

namespace sanvoria {

/// The four places at the table are numbered clockwise from the user's own.
inline constexpr int kBottomSeat = 0;
inline constexpr int kLeftSeat = 1;
inline constexpr int kTopSeat = 2;
inline constexpr int kRightSeat = 3;

/// Offsets from the centre of the screen.
struct SeatLayout {
    engine::Point panel;
    engine::Point fan;
    engine::Point bet;
};

/// By screen seat, for a table that is shrunk by the factor `s`. The offsets without it keep a panel and its
/// cards side by side.
constexpr std::array<SeatLayout, 4> seatLayouts(float s) {
    return {{
        {.panel = {-167, -325 * s}, .fan = {22, -225}, .bet = {-10, -325 * s}},
        {.panel = {-213 * s, -70}, .fan = {-190 * s, 100}, .bet = {-200 * s, 115}},
        {.panel = {-167, 425 * s}, .fan = {22, 400 * s}, .bet = {-10, 425 * s}},
        {.panel = {213 * s, -70}, .fan = {180 * s, 100}, .bet = {200 * s, 115}},
    }};
}

/// Which of the looks the tables of that scheme have.
constexpr int tableIndexFromScheme(int schemeID) {
    using poker::TableScheme;
    return TableScheme::exists(schemeID) ? poker::cityNumbered(TableScheme::cityOf(schemeID)).felt : 0;
}

}  // namespace sanvoria
