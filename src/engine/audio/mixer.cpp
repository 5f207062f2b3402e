/*
 * Plays music and effects through SDL_mixer. Each sound group owns a block of 16 channels, so
 * pausing or stopping one leaves the other alone. Effects are decoded once for each path and
 * pitch, then played from memory; the music is a stream, of which one is held at a time.
 * Everything SDL_mixer plays from must stay alive until it is halted.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "base/format.h"
#include "base/log.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 44'100;
constexpr int kFramesPerBuffer = 1024;
constexpr int kChannelsPerGroup = 16;
constexpr SoundGroup kGroups[] = {SoundGroup::Simple, SoundGroup::Pausable};
constexpr int kForever = -1;

// Must match the device format asked for in `open`, interleaved 16-bit stereo. Only the frequency
// is left for the device to change.
struct StereoFrame {
    std::int16_t left;
    std::int16_t right;
};

int tagOf(SoundGroup group) {
    return static_cast<int>(group);
}

// A group of value 1 has channels 16 to 31. The values must count up from 0 to stay within the
// allocated channels.
int firstChannelOf(SoundGroup group) {
    return tagOf(group) * kChannelsPerGroup;
}

// To be called right after the failure, before another SDL call replaces the error text.
void logFailure(std::string_view what) {
    base::logErrorOnce("audio", base::format("%s: %s", what, SDL_GetError()));
}

std::vector<StereoFrame> decode(const std::string& path, float pitch) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logFailure("cannot decode " + path);
        return {};
    }
    const std::span source(reinterpret_cast<const StereoFrame*>(chunk->abuf),
                           chunk->alen / sizeof(StereoFrame));
    const double step = std::clamp(pitch, 0.25f, 4.0f);
    std::vector<StereoFrame> frames(static_cast<std::size_t>(source.size() / step));
    // Changes pitch by skipping or repeating frames: at 2, 1000 frames become 500, and at 0.5 they
    // become 2000. The length is rounded down, so the index stays below the source's size.
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = source[static_cast<std::size_t>(i * step)];
    Mix_FreeChunk(chunk);
    return frames;
}

Uint8 scaled(float share, int full) {
    return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * full);
}

}  // namespace

// `path` has to be declared before `stream`, whose initializer reads it.
struct Mixer::Music {
    explicit Music(std::string file) : path(std::move(file)) {}

    std::string path;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{Mix_LoadMUS(path.c_str()), Mix_FreeMusic};
};

struct Mixer::Effect {
    explicit Effect(std::vector<StereoFrame> decoded) : frames(std::move(decoded)) {}

    std::vector<StereoFrame> frames;
    // Points into `frames`, which therefore must come first and must not be resized.
    Mix_Chunk chunk{.abuf = reinterpret_cast<Uint8*>(frames.data()),
                    .alen = static_cast<Uint32>(frames.size() * sizeof(StereoFrame)),
                    .volume = MIX_MAX_VOLUME};
};

std::unique_ptr<Mixer> Mixer::open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, 2, kFramesPerBuffer, nullptr,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    logFailure("playing without sound");
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() {
    Mix_AllocateChannels(std::size(kGroups) * kChannelsPerGroup);
    for (const SoundGroup group : kGroups) {
        Mix_GroupChannels(firstChannelOf(group), firstChannelOf(group) + kChannelsPerGroup - 1, tagOf(group));
    }
}

Mixer::~Mixer() {
    // The stream is freed while the mixer is still open. The effects go after this body, when
    // closing the audio has halted the channels that read them.
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::loopMusic(const std::string& path) {
    // The same path reuses its stream, even one that failed to load, so the file is not tried
    // again.
    if (!music_ || music_->path != path) music_ = std::make_unique<Music>(path);
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), kForever) != 0)
        logFailure("cannot play " + path);
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::playEffect(SoundGroup group, const std::string& path, EffectOptions options) {
    auto& effect = effects_[{path, options.pitch}];
    // A failed decode is kept as an effect without frames, so later calls return early.
    if (!effect) effect = std::make_unique<Effect>(decode(path, options.pitch));
    if (effect->frames.empty()) return;

    int channel = Mix_GroupAvailable(tagOf(group));
    // The sounds may end between the two calls, leaving no oldest one. The -1 must not get
    // through, since SDL_mixer takes it to mean every channel.
    if (channel < 0) channel = std::max(Mix_GroupOldest(tagOf(group)), firstChannelOf(group));
    Mix_HaltChannel(channel);  // Before the panning, which ending a sound resets.
    Mix_Volume(channel, scaled(options.gain, MIX_MAX_VOLUME));
    // Only the side away from the sound gets quieter: a pan of 0.5 gives 127 on the left and,
    // after clamping, 255 on the right.
    Mix_SetPanning(channel, scaled(1 - options.pan, UINT8_MAX), scaled(1 + options.pan, UINT8_MAX));
    Mix_PlayChannel(channel, &effect->chunk, 0);
}

void Mixer::setEffectsPaused(SoundGroup group, bool paused) {
    for (int i = 0; i < kChannelsPerGroup; ++i) (paused ? Mix_Pause : Mix_Resume)(firstChannelOf(group) + i);
}

void Mixer::stopEffects(SoundGroup group) {
    Mix_HaltGroup(tagOf(group));
}

}  // namespace engine
