#pragma once

#include <string_view>

namespace engine {

/// The second audio engine, whose sounds are paused, resumed and ended all together. What `SimpleAudio` plays
/// is not touched by it.
class PausableAudio {
public:
    static PausableAudio& getInstance();

    /// Plays nothing while the engine is paused.
    void play(std::string_view name);

    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }
    bool isPaused() const { return paused_; }

    /// Stops every sound, and leaves the engine as new.
    void end();

private:
    void setPaused(bool paused);

    bool paused_ = false;
};

}  // namespace engine
