/*
 * Plays effects and music as its own settings allow, and remembers the last music started so that
 * `resume` can play it again.
 */
#include "game/core/media_player.h"

#include "engine/audio/simple_audio.h"
#include "game/core/settings.h"

namespace sanvoria {

void MediaPlayer::playAudio(const std::string& file) {
    if (Settings::getInstance().sound_effect_on) engine::SimpleAudio::getInstance().playEffect(file);
}

void MediaPlayer::playBackgroundMusic(const std::string& file) {
    if (!Settings::getInstance().background_music_on) return;
    // Music refused by the setting is not remembered, so `resume` keeps to the earlier file.
    music_ = file;
    engine::SimpleAudio::getInstance().playBackgroundMusic(file);
}

void MediaPlayer::stopBackgroundMusic() {
    engine::SimpleAudio::getInstance().stopBackgroundMusic();
}

void MediaPlayer::resume() {
    if (!music_.empty()) playBackgroundMusic(music_);
}

}  // namespace sanvoria
