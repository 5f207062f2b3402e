/*
 * Tests sound at three levels: the engines that a game calls, the SoundDevice that opens lazily,
 * and the Mixer that decodes and plays. What the engines report is compared with what SDL_mixer
 * itself counts, through Mix_QuerySpec, Mix_Playing and Mix_Paused. The fixture writes its own
 * sound files into a sandbox, so a test can delete or damage them.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "engine/audio/mixer.h"
#include "engine/audio/pausable_audio.h"
#include "engine/audio/simple_audio.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// SDL_mixer takes -1 as a channel number to mean the channels taken together, and then returns a
// count.
constexpr int kAllChannels = -1;

struct AudioTest : testing::Test, support::Sandbox {
    AudioTest() {
        // SDL's dummy driver opens like a real device but needs no sound hardware. It must be set
        // before a device is opened.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // Two minutes of 8-bit mono at 1000 Hz, so that no sound ends by itself during a test.
        writeAsset("long.wav",
                   "RIFF\x24\0\2\0WAVEfmt \x10\0\0\0\1\0\1\0\xE8\3\0\0\xE8\3\0\0\1\0\x08\0data\0\0\2\0"s +
                       std::string(0x20000, '\x80'));
        writeAsset("broken.mp3", "no sound at all");
    }

    static std::string asset(std::string_view name) { return FileSystem::getInstance().assetPath(name); }
};

TEST_F(AudioTest, InSilenceTheEnginesStillKeepTheirStateAndReportMissingSounds) {
    auto& audio = SimpleAudio::getInstance();
    audio.playBackgroundMusic("absent.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("long.wav");
    PausableAudio::getInstance().pauseAll();
    PausableAudio::getInstance().play("unheard.mp3");
    PausableAudio::getInstance().end();
    // Pausing and ending the pausable engine must leave the music of the simple one as it was.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    for (const char* name : {"long.wav", "gone.mp3", "gone.mp3"}) audio.playEffect(name);
    EXPECT_THAT(playedEffects(), ElementsAre("long.wav", "gone.mp3", "gone.mp3"));
    // A missing sound is reported once, though gone.mp3 was played twice and counts twice as
    // played. "unheard.mp3" is in neither list, as the engine was paused when asked to play it.
    EXPECT_THAT(missingAssets(), ElementsAre("sound absent.mp3", "sound gone.mp3"));
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST_F(AudioTest, TheDeviceOpensOnFirstUseIfThereIsOneAndClosesAtTheEnd) {
    // Paired with each driver is the open count expected from Mix_QuerySpec: 0 where SDL knows no
    // such driver, 1 for the dummy. The calls on the device succeed either way.
    for (const auto& [driver, opens] : {std::pair{"none at all", 0}, {"dummy", 1}}) {
        setenv("SDL_AUDIODRIVER", driver, true);
        SoundDevice device;
        EXPECT_TRUE(device.loopMusic("long.wav"));
        device.playEffect(SoundGroup::Simple, "long.wav", {.pitch = 4});
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), opens);
    }
    // Each SoundDevice ended with its round of the loop and must have closed what it opened.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST_F(AudioTest, AnEffectIsDecodedOnceAndOneGroupLeavesTheOtherAlone) {
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    mixer->loopMusic(asset("long.wav"));
    mixer->playEffect(SoundGroup::Simple, asset("long.wav"), {.pan = -1, .gain = 0.5});
    // With the file gone, the forty plays below can only come from what the first one decoded.
    std::remove(asset("long.wav").c_str());
    for (int i = 0; i < 40; ++i) mixer->playEffect(SoundGroup::Pausable, asset("long.wav"), {});
    const int playing = Mix_Playing(kAllChannels);
    // More than two means the one simple effect and at least two pausable ones; how many of the
    // forty find a channel is left open.
    EXPECT_GT(playing, 2);

    mixer->setEffectsPaused(SoundGroup::Pausable, true);
    EXPECT_EQ(Mix_Paused(kAllChannels), playing - 1);
    mixer->stopEffects(SoundGroup::Pausable);
    // Mix_Playing counts paused channels too, so what is left here is the simple effect alone, and
    // the pausable ones have really stopped.
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(AudioTest, AFileThatCannotBeDecodedPlaysNothing) {
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    mixer->loopMusic(asset("broken.mp3"));
    mixer->playEffect(SoundGroup::Simple, asset("broken.mp3"), {});
    EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(kAllChannels));
}

}  // namespace
}  // namespace engine
