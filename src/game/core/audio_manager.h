#pragma once

#include <string>

#include "base/instance.h"

namespace sanvoria {

/// The one door for the game's sound, which follows the settings in `Session`.
class AudioManager {
public:
    static constexpr const char* kMusic = "Restaurant_27.mp3";

    static AudioManager& getInstance() { return base::instance<AudioManager>(); }

    /// Leaves music that is playing alone. Music always loops, and it is for the caller to check
    /// `background_music_on`.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();

    void playEffect(const std::string& file);

    /// Plays the recording in the user's voice-over language; `name` has no language prefix.
    void playVoiceOver(const std::string& name);
};

}  // namespace sanvoria
