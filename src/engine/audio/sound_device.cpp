/*
 * Finds the asset for a sound, then posts the work to a worker that drives the mixer, so callers
 * do not wait for decoding. The sound card is opened when the first existing asset is to be
 * played. Until then, or if opening fails, commands do nothing.
 */
#include "engine/audio/sound_device.h"

#include <SDL_thread.h>

#include <utility>

#include "base/instance.h"
#include "engine/audio/mixer.h"
#include "engine/events/worker.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"

namespace engine {

SoundDevice& SoundDevice::getInstance() {
    return base::instance<SoundDevice>();
}

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() {
    // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
    if (worker_) worker_->post(SDL_TLSCleanup);
}

bool SoundDevice::loopMusic(std::string_view name) {
    const auto path = prepareToPlay(name);
    // The path is captured by value, because `name` may no longer be valid when the worker gets to
    // it.
    if (path) command([=](Mixer& mixer) { mixer.loopMusic(*path); });
    return path.has_value();
}

void SoundDevice::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    command([=](Mixer& mixer) { mixer.setMusicPaused(paused); });
}

void SoundDevice::stopMusic() {
    command(&Mixer::stopMusic);
}

void SoundDevice::playEffect(SoundGroup group, std::string_view name, EffectOptions options) {
    // Comes before the file check, so the observer also hears of sounds that are missing or cannot
    // be heard.
    if (observer_) observer_(name);
    const auto path = prepareToPlay(name);
    if (path) command([=](Mixer& mixer) { mixer.playEffect(group, *path, options); });
}

void SoundDevice::setEffectsPaused(SoundGroup group, bool paused) {
    command([=](Mixer& mixer) { mixer.setEffectsPaused(group, paused); });
}

void SoundDevice::stopEffects(SoundGroup group) {
    command([=](Mixer& mixer) { mixer.stopEffects(group); });
}

std::optional<std::string> SoundDevice::prepareToPlay(std::string_view name) {
    std::string path = FileSystem::getInstance().assetPath(name);
    if (!FileSystem::exists(path)) {
        reportMissingAsset("sound", name);
        return std::nullopt;
    }
    // Clears the flag whatever comes of it, so a machine without sound is tried only once.
    if (std::exchange(mayOpen_, false)) {
        mixer_ = Mixer::open();
        if (mixer_) worker_ = std::make_unique<Worker>();
    }
    return path;
}

void SoundDevice::command(std::function<void(Mixer&)> action) {
    // The worker is made whenever the mixer is, so one test covers both. The task holds a plain
    // reference, so the mixer must outlast every posted task.
    if (mixer_) worker_->post([action = std::move(action), &mixer = *mixer_] { action(mixer); });
}

}  // namespace engine
