/*
 * Draws one of two looks, the logo or the synchronizing screen, and puts the same progress bar
 * under either. Both looks end in addBar, which creates the bar that percent and setPercent use,
 * so a look must be shown before either is called.
 */
#include "game/frontend/progress_screen.h"

#include "game/core/translation.h"

namespace sanvoria {
namespace {

/// From the window's centre.
constexpr struct ProgressLayout {
    // Points count upwards, so -150 lies below the centre, while the bars' distances are positive
    // downwards.
    engine::Point logoSubtitle{0, -150};
    float logoBarBelowCentre = 250;
    engine::Point synchronizing{0, 30};
    engine::Size synchronizingBox{kWindow.width, 50};
    float synchronizingBarBelowCentre = 30;
} kLayout{};

}  // namespace

void ProgressScreen::showLogo() {
    loadSheets({"start_565"}, engine::PixelFormat::Rgb565);
    addPicture("logo.png", {.at = kWindowCentre});
    addPicture(translatedPicture("logo_subtitle.png"), {.at = kWindowCentre + kLayout.logoSubtitle});
    addBar(kLayout.logoBarBelowCentre);
}

void ProgressScreen::showSynchronizing() {
    loadSheets({"main_565"}, engine::PixelFormat::Rgb565);
    addPicture("main_background.png", {.at = kWindowCentre});
    addLabel(translated("Synchronizing..."), {.size = 36, .box = kLayout.synchronizingBox},
             {.at = kWindowCentre + kLayout.synchronizing});
    addBar(kLayout.synchronizingBarBelowCentre);
}

void ProgressScreen::addBar(float belowCentre) {
    constexpr engine::Rect kStretchingPart{{31, 15}, {426, 15}};
    const Placement place{.at = {kWindowCentre.x, kWindowCentre.y - belowCentre}};
    loadSheets({"progress_bar"});
    // The three pictures share one place, and their order puts the bar between its background and
    // its cover.
    addPicture("progress_background.png", place);
    bar_ = &add<engine::LoadingBar>(place, "progress_bar.png", kStretchingPart);
    bar_->setName("LoadingBar");
    addPicture("progress_cover.png", place);
}

}  // namespace sanvoria
