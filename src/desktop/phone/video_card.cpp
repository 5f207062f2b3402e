/*
 * Shows a card with a countdown that answers itself, which calls `watched`. All the timers are set
 * in the constructor, counted from the same moment.
 */
#include "desktop/phone/video_card.h"

#include "game/core/translation.h"

namespace desktop {

using sanvoria::translated;

VideoCard::VideoCard(std::function<void()> watched) : Dialog(Buttons::None), watched_(std::move(watched)) {
    constexpr int kSeconds = 3;

    panel().addPicture("phone_video.png", {.at = {0, 80}});
    panel().addLabel(
        translated("Placeholder video"),
        {.font = sanvoria::kBoldFont, .size = 40, .box = {kTextWidth, 60}, .color = sanvoria::kLemon},
        {.at = {0, -70}});
    auto& countdown = panel().addLabel(translated("Reward countdown", kSeconds),
                                       {.size = 32, .box = {kTextWidth, 50}}, {.at = {0, -140}});

    // The label starts at 3, so only the later numbers need a timer: 2 after one second, 1 after
    // two. At three seconds the dialog answers instead of showing 0.
    for (int left = kSeconds - 1; left > 0; --left)
        after(kSeconds - left,
              [&countdown, left] { countdown.setText(translated("Reward countdown", left)); });
    after(kSeconds, [this] { answer(true); });
}

}  // namespace desktop
