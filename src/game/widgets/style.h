#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/graphics/color.h"

// The measures, fonts and colours that all screens share.

namespace sanvoria {

/// The design area. A screen shows all of its width or all of its height, around the same centre.
inline constexpr engine::Size kWindow{640, 1136};
inline constexpr engine::Point kWindowCentre{kWindow.width / 2, kWindow.height / 2};

/// Of every list in a popup, and of its rows.
inline constexpr float kListWidth = 550;
/// Between the buttons of a row.
inline constexpr float kButtonGap = 10;
/// The middle of a popup's frame, from the popup's centre.
inline constexpr engine::Point kPopupFrameCentre{0, -29};
/// The line at the foot of a list's row, from the row's centre.
inline constexpr float kRowDividerY = -53.5F;
/// The pointing hand, on whichever screen it points.
inline constexpr engine::Size kCursorSize{76, 80};

inline constexpr std::string_view kNormalFont = "fonts/SourceHanSans-Normal.otf";
inline constexpr std::string_view kBoldFont = "fonts/SourceHanSans-Bold.otf";
inline constexpr engine::Point kTextShadow{2, -2};

inline constexpr engine::Color kLemon{246, 255, 146};
inline constexpr engine::Color kYellow{255, 255, 0};
/// Behind the marked row of a list.
inline constexpr engine::Color kRowHighlight = engine::kWhite.withAlpha(76);

inline constexpr const char* kClickSound = "click.mp3";

}  // namespace sanvoria
