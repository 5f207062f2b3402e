#pragma once

#include "desktop/phone/dialog.h"

namespace desktop {

/// Stands in for a rewarded video: it counts down three seconds, and cannot be skipped.
class VideoCard : public Dialog {
public:
    explicit VideoCard(std::function<void()> watched);

private:
    void onAnswer(bool /*accepted*/) override { watched_(); }

    std::function<void()> watched_;
};

}  // namespace desktop
