/*
 * Passes requests for sound to the engine, holding back effects and voice-overs while the
 * session's setting for sound effects is off.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/simple_audio.h"
#include "game/core/session.h"
#include "game/core/utils.h"

namespace sanvoria {

void AudioManager::playBackgroundMusic(const std::string& file, bool /*loop*/) {
    auto& audio = engine::SimpleAudio::getInstance();
    // Another file asked for meanwhile is dropped: to change the music, stop it first.
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(file);
}

void AudioManager::stopBackgroundMusic() {
    engine::SimpleAudio::getInstance().stopBackgroundMusic();
}

void AudioManager::playEffect(const std::string& file) {
    if (Session::getInstance().settings.sound_effect_on) engine::SimpleAudio::getInstance().playEffect(file);
}

void AudioManager::playVoiceOver(const std::string& name) {
    // Going through `playEffect` lets the effects setting silence voices too.
    playEffect(Utils::translateVoiceOver(name, Session::getInstance().settings.voice_over));
}

}  // namespace sanvoria
