#pragma once

#include "engine/nodes/loading_bar.h"
#include "game/widgets/screen.h"

namespace sanvoria {

/// The base of the screens that work through a chain of requests behind a progress bar.
class ProgressScreen : public Screen {
public:
    float percent() const { return bar_->percent(); }

protected:
    // The two looks, of which a screen takes one.
    void showLogo();
    /// The language table must be loaded.
    void showSynchronizing();

    void setPercent(float percent) { bar_->setPercent(percent); }

private:
    void addBar(float belowCentre);

    engine::LoadingBar* bar_ = nullptr;
};

}  // namespace sanvoria
