#include "game/table_screen/widgets/progress_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sanvoria {

ProgressSprite::ProgressSprite() {
    constexpr Placement kDial{.scale = 0.8F};
    constexpr engine::Size kNumberBox{140, 42};

    addPicture("timer_background.png", kDial);
    ring_ = &add<engine::RadialTimer>(kDial, "timer_foreground.png");
    addPicture("timer_overlay.png", kDial);
    numberLabel_ = &addLabel("", {.font = "fonts/progress.fnt", .box = kNumberBox});
    everyFrame([this](float seconds) { update(seconds); }, kBeforeOtherUpdates);
}

void ProgressSprite::setTarget(int seconds) {
    target = seconds;
    setProgress(0);
    numberLabel_->setText(std::to_string(seconds));
}

void ProgressSprite::update(float seconds) {
    const auto total = static_cast<float>(target);
    if (target > 0) {
        elapsed = std::min(elapsed + seconds, total);
        ring_->setPercent(100 * elapsed / total);
        numberLabel_->setText(std::to_string(std::llround(std::ceil(secondsLeft()))));
    }
    // Last, since the strike may take the countdown away.
    if (strike_ && !hasStruck_ && secondsLeft() <= 0) {
        hasStruck_ = true;
        const std::function<void()> strike = strike_;
        strike();
    }
}

void ProgressSprite::setProgress(float seconds) {
    // Not for the part of a frame by which an owner that keeps the countdown to his own clock may set it
    // back, in the frame of the strike.
    constexpr float kGivenBack = 1;
    elapsed = seconds;
    if (secondsLeft() >= kGivenBack) hasStruck_ = false;
}

}  // namespace sanvoria
