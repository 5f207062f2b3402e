/*
 * Passes sounds to the shared `SoundDevice` under the `Pausable` group, and keeps the paused flag
 * that decides whether new ones may start.
 */
#include "engine/audio/pausable_audio.h"

#include "base/instance.h"
#include "engine/audio/sound_device.h"

namespace engine {

PausableAudio& PausableAudio::getInstance() {
    return base::instance<PausableAudio>();
}

void PausableAudio::play(std::string_view name) {
    // A sound asked for during a pause is dropped, not played later.
    if (!paused_) SoundDevice::getInstance().playEffect(SoundGroup::Pausable, name, {});
}

void PausableAudio::end() {
    paused_ = false;
    SoundDevice::getInstance().stopEffects(SoundGroup::Pausable);
}

void PausableAudio::setPaused(bool paused) {
    paused_ = paused;
    SoundDevice::getInstance().setEffectsPaused(SoundGroup::Pausable, paused);
}

}  // namespace engine
