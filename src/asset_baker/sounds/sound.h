#pragma once

#include <string>
#include <vector>

namespace asset_baker {

/// Stereo sound in memory, with full scale at 1.
class Sound {
public:
    static constexpr int kRate = 44'100;
    static constexpr int kChannels = 2;

    Sound() = default;
    /// Left and right take turns.
    explicit Sound(std::vector<float> samples) : samples_(std::move(samples)) {}

    const std::vector<float>& samples() const { return samples_; }
    double seconds() const;

    /// The RMS level of the loudest fifth of a second, in dB below full scale. The ear sums sound over about
    /// that long, so the figure compares a click, a word and a tune fairly.
    double loudness() const;
    /// Throws a `BakeError` when the sound is silent or would clip.
    void setLoudness(double decibels);

    void mixIn(const Sound& other, double startSeconds, float gain);
    /// Cuts what is inaudible beside the peak from both ends, and fades the new end out.
    void trim();
    /// Shortens the sound to a seamless loop: whatever rings on beyond its end is heard over its start.
    void wrapAround(double loopSeconds);

private:
    float peak() const;

    std::vector<float> samples_;
};

}  // namespace asset_baker
