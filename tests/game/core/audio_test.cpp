/*
 * Plays effects, voices and music against empty asset files and reads back what the sandbox
 * recorded. Settings are changed on the shared session, and the next call to the audio classes
 * follows them. MediaPlayer is held against AudioManager: it plays whatever the user chose and
 * remembers the music it was last given.
 */
#include <gmock/gmock.h>

#include "engine/audio/simple_audio.h"
#include "game/core/audio_manager.h"
#include "game/core/media_player.h"
#include "game/core/session.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        for (const char* name : {"first.mp3", "second.mp3", "click.mp3", "e_bet.mp3", "c_bet.mp3"})
            sandbox.writeAsset(name, "");
    }

    static std::string music() { return engine::SimpleAudio::getInstance().backgroundMusic(); }

    support::Sandbox sandbox;
    Settings& settings = Session::getInstance().settings;
    AudioManager& audio = AudioManager::getInstance();
};

TEST_F(AudioTest, EffectsAndVoicesFollowTheUsersSettings) {
    audio.playEffect("click.mp3");
    // The voice setting picks the prefix: e_bet.mp3 while none is chosen, c_bet.mp3 for Cantonese.
    audio.playVoiceOver("bet.mp3");
    settings.voice_over = Settings::VoiceOver::CANTONESE;
    audio.playVoiceOver("bet.mp3");

    settings.sound_effect_on = false;
    // With sound effects off, neither an effect nor a voice is added, so five calls leave three
    // names.
    audio.playEffect("click.mp3");
    audio.playVoiceOver("bet.mp3");
    EXPECT_THAT(sandbox.playedEffects(), ElementsAre("click.mp3", "e_bet.mp3", "c_bet.mp3"));
}

TEST_F(AudioTest, MusicThatPlaysIsNeverReplaced) {
    audio.playBackgroundMusic("first.mp3");
    audio.playBackgroundMusic("second.mp3");
    EXPECT_EQ(music(), "first.mp3");

    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("second.mp3");
    EXPECT_EQ(music(), "second.mp3");
}

TEST_F(AudioTest, TheMediaPlayerResumesItsLastMusicWhateverTheUserChose) {
    settings.sound_effect_on = settings.background_music_on = false;
    MediaPlayer& player = MediaPlayer::getInstance();
    player.resume();
    EXPECT_EQ(music(), "");

    player.playBackgroundMusic("first.mp3");
    // Unlike with AudioManager, a later name counts without a stop in between; it is the one
    // resume() brings back.
    player.playBackgroundMusic("second.mp3");
    player.suspend();
    EXPECT_EQ(music(), "");
    player.resume();
    EXPECT_EQ(music(), "second.mp3");

    player.playAudio("click.mp3");
    EXPECT_THAT(sandbox.playedEffects(), ElementsAre("click.mp3"));
}

}  // namespace
}  // namespace sanvoria
