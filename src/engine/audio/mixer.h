#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound_device.h"

namespace engine {

/// SDL_mixer on an open sound card. It keeps what it has decoded; a file it cannot decode is logged once and
/// plays nothing.
class Mixer {
public:
    /// None when there is no sound card.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void loopMusic(const std::string& path);
    void setMusicPaused(bool paused);
    void stopMusic();

    /// With every channel of the group busy, its oldest sound makes way.
    void playEffect(SoundGroup group, const std::string& path, EffectOptions options);
    void setEffectsPaused(SoundGroup group, bool paused);
    void stopEffects(SoundGroup group);

private:
    struct Music;
    struct Effect;

    Mixer();

    std::unique_ptr<Music> music_;
    std::map<std::pair<std::string, float>, std::unique_ptr<Effect>> effects_;  ///< By path and pitch.
};

}  // namespace engine
