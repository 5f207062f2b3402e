#include "game/frontend/progress_screen.h"

#include "game/core/translation.h"

namespace sanvoria {

void ProgressScreen::showLogo() {
    loadSheets({"start_565"}, engine::PixelFormat::Rgb565);
    addPicture("logo.png", {.at = kWindowCentre});
    addPicture(translatedPicture("logo_subtitle.png"), {.at = {kWindowCentre.x, kWindowCentre.y - 150}});
    addBar(250);
}

void ProgressScreen::showSynchronizing() {
    loadSheets({"main_565"}, engine::PixelFormat::Rgb565);
    addPicture("main_background.png", {.at = kWindowCentre});
    addLabel(translated("Synchronizing..."), {.size = 36, .box = {kWindow.width, 50}},
             {.at = {kWindowCentre.x, kWindowCentre.y + 30}});
    addBar(30);
}

void ProgressScreen::addBar(float belowCentre) {
    constexpr engine::Rect kStretchingPart{{31, 15}, {426, 15}};
    const Placement place{.at = {kWindowCentre.x, kWindowCentre.y - belowCentre}};
    loadSheets({"progress_bar"});
    addPicture("progress_background.png", place);
    bar_ = &add<engine::LoadingBar>(place, "progress_bar.png", kStretchingPart);
    bar_->setName("LoadingBar");
    addPicture("progress_cover.png", place);
}

}  // namespace sanvoria
