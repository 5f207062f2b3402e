/*
 * Passes music and effects to the shared `SoundDevice`, and remembers the name of the current
 * music.
 */
#include "engine/audio/simple_audio.h"

#include "base/instance.h"

namespace engine {

SimpleAudio& SimpleAudio::getInstance() {
    return base::instance<SimpleAudio>();
}

void SimpleAudio::playBackgroundMusic(std::string_view name) {
    // A missing asset leaves the earlier name in place, as the earlier music plays on. Without a
    // sound card the name is still taken.
    if (SoundDevice::getInstance().loopMusic(name)) music_ = name;
}

void SimpleAudio::stopBackgroundMusic() {
    music_.clear();
    SoundDevice::getInstance().stopMusic();
}

void SimpleAudio::setBackgroundMusicPaused(bool paused) {
    SoundDevice::getInstance().setMusicPaused(paused);
}

void SimpleAudio::playEffect(std::string_view name, EffectOptions options) {
    SoundDevice::getInstance().playEffect(SoundGroup::Simple, name, options);
}

}  // namespace engine
