#pragma once

#include "game/widgets/widget.h"

namespace desktop {

/// Stands in the ad break's frame, where a phone shows a banner.
class BannerCard : public sanvoria::Widget {
public:
    BannerCard();
};

}  // namespace desktop
