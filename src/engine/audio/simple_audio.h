#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_device.h"

namespace engine {

/// The audio engine for one looped background music and one-shot effects, both named by their asset.
class SimpleAudio {
public:
    static SimpleAudio& getInstance();

    /// Starts the music from its beginning, in place of any other.
    void playBackgroundMusic(std::string_view name);
    void stopBackgroundMusic();

    /// For the platform, while the game is out of sight. Paused music still counts as playing.
    void setBackgroundMusicPaused(bool paused);

    /// Also without a sound card, so that the game behaves the same.
    bool isBackgroundMusicPlaying() const { return !music_.empty(); }
    const std::string& backgroundMusic() const { return music_; }

    void playEffect(std::string_view name, EffectOptions options = {});

private:
    std::string music_;
};

}  // namespace engine
