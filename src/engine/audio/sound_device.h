#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Each audio engine has channels of its own, so that one can pause its sounds and leave the other's.
enum class SoundGroup { Simple, Pausable };

struct EffectOptions {
    float pitch = 1;  ///< The speed of playing: 2 is an octave up.
    float pan = 0;    ///< From -1 (left) to 1 (right).
    float gain = 1;   ///< From 0 to 1.
};

class Mixer;
class Worker;

/// The sound card behind both audio engines, opened on first use; without one, all is silent. No call waits:
/// sounds are decoded and started on a thread of the device's own. A sound that the assets lack is reported,
/// silent or not.
class SoundDevice {
public:
    using Observer = std::function<void(std::string_view name)>;

    static SoundDevice& getInstance();
    SoundDevice();
    ~SoundDevice();

    /// Never opens the sound card.
    void keepSilent() { mayOpen_ = false; }

    /// Hears the name of every effect that is asked for.
    void observeEffects(Observer observer) { observer_ = std::move(observer); }

    /// False when there is no such asset.
    bool loopMusic(std::string_view name);
    void setMusicPaused(bool paused);
    /// As it was last told.
    bool isMusicPaused() const { return musicPaused_; }
    void stopMusic();

    void playEffect(SoundGroup group, std::string_view name, EffectOptions options);
    void setEffectsPaused(SoundGroup group, bool paused);
    void stopEffects(SoundGroup group);

private:
    std::optional<std::string> prepareToPlay(std::string_view name);
    void command(std::function<void(Mixer&)> action);

    Observer observer_;
    bool mayOpen_ = true;
    bool musicPaused_ = false;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Worker> worker_;  ///< The only user of the mixer, hence ended before it.
};

}  // namespace engine
