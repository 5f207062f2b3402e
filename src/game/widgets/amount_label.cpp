#include "game/widgets/amount_label.h"

namespace sanvoria {

void AmountLabel::setText(std::string text, bool animated) {
    constexpr double kSeconds = 0.1;
    constexpr float kStretch = 1.5F;

    latest_ = std::move(text);
    const auto show = [this] { label_.setText(latest_); };
    if (!animated) return show();
    label_.run(engine::sequence(
        {engine::scaleTo(kSeconds, 1, kStretch), engine::call(show), engine::scaleTo(kSeconds, 1)}));
}

}  // namespace sanvoria
