#pragma once

#include <vector>

#include "game/core/settings.h"
#include "game/widgets/popup_sprite.h"
#include "game/widgets/screen.h"
#include "support/recording_platform.h"
#include "support/stage.h"

namespace support {

/// The real game on a `Stage`, with a recording platform in place of the phone.
class GameDriver : public Stage {
public:
    using Language = sanvoria::Settings::Language;

    /// The routes are bound, but nothing is loaded or shown: this is a phone before the first launch.
    explicit GameDriver(engine::Size screen = kPhone);

    RecordingPlatform& platform() { return platform_; }

    /// Loads the stored state and stores the choices of an adult who has passed the gate and read the
    /// notices, so that a single screen or popup can be shown, or a launch goes straight on to the log-in.
    void passGate(Language language = Language::ENGLISH);

    void launch();
    /// Quits and launches again.
    void relaunch();

    /// Opens a popup on a screen that holds nothing else and never closes it, and lets it scale in.
    template <class Kind, class... Arguments>
    Kind& popUp(Arguments&&... arguments) {
        enum class Tag { Only };
        Kind& popup = *showBackdrop().pop<Kind>(
            Tag::Only, [this](Kind&, int button) { reportedButtons.push_back(button); },
            std::forward<Arguments>(arguments)...);
        run(0.6);
        return popup;
    }
    /// The tags that such popups have reported to their owner.
    std::vector<int> reportedButtons;

    /// A screen with only the menu's background.
    sanvoria::Screen& showBackdrop();

private:
    RecordingPlatform platform_;
};

}  // namespace support
