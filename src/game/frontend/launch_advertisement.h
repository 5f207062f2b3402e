#pragma once

#include <optional>

#include "base/clock.h"

namespace sanvoria {

/// The bounded wait for the full-screen ad of a launch. It begins when it is made.
class LaunchAdvertisement {
public:
    /// For every frame: asks for the ad and shows it when the time has come. Returns whether the wait is
    /// over.
    bool update();

private:
    double begunAt_ = base::now();
    bool requested_ = false;
    std::optional<double> shownAt_;
};

}  // namespace sanvoria
