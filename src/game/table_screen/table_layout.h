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

/// Where the table's own parts stand around the seats.
inline constexpr struct TableLayout {
    /// The deal's number, and the line that shows a guest's message over it, from the window's centre.
    engine::Point dealNumber{0, 85};
    engine::Point guestMessage{0, 85};
    engine::Size numberBox{111, 36};
    /// The table's number, this far below the top of what the screen shows.
    float tableNumberBelowTop = 20;
    /// From the line's centre.
    engine::Point guestMessageText{7, -3};
    engine::Size guestMessageBox{420, 30};
    /// The chat button, from the top left corner of what the screen shows.
    engine::Point chatButton{50, -45};
    engine::Size chatButtonSize{80, 75};
    constexpr engine::Point chatButtonOn(const engine::Rect& visible) const {
        return engine::Point{visible.left(), visible.top()} + chatButton;
    }
    /// The tool menu's column, from the top right corner: all of it but the pull button stands above the
    /// screen until it is pulled down.
    engine::Point toolMenu{-50, 125};
    /// The middle of the info bar and the chip menu, which take turns at the foot of the table, above the
    /// lower edge, and the whole bar's height.
    float barAboveBottom = 57;
    float barHeight = 112;
    float barScaleOnTallScreen = 0.9F;
    /// From a seat panel's centre to the foot of its balance.
    float panelDepth = 110;
    /// A tall screen shrinks the seats this much more than its height alone would.
    float tallScreenSeatScale = 0.82F;
} kTableLayout{};

/// Which of the looks the tables of that scheme have.
constexpr int tableIndexFromScheme(int schemeID) {
    using poker::TableScheme;
    return TableScheme::exists(schemeID) ? poker::cityNumbered(TableScheme::cityOf(schemeID)).felt : 0;
}

}  // namespace sanvoria
