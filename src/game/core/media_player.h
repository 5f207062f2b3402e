#pragma once

#include <string>

#include "base/instance.h"

namespace sanvoria {

/// A self-contained player that follows `Settings::getInstance()`, not the user's settings. The game's
/// screens use `AudioManager`.
class MediaPlayer {
public:
    static MediaPlayer& getInstance() { return base::instance<MediaPlayer>(); }

    void playAudio(const std::string& file);

    /// Replaces whatever music is playing.
    void playBackgroundMusic(const std::string& file);
    void stopBackgroundMusic();

    void suspend() { stopBackgroundMusic(); }
    /// Starts the last music again, if there was any.
    void resume();

private:
    std::string music_;
};

}  // namespace sanvoria
