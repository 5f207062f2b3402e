/*
 * Measures and edits interleaved stereo samples in place. Times are turned into sample positions
 * by samplesIn(), and cuts are made in whole pairs of left and right, so the two channels never
 * change places. Levels are found anew from the samples at each call, so they follow every edit.
 */
#include "asset_baker/sounds/sound.h"

#include <algorithm>
#include <cmath>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr double kLoudnessWindowSeconds = 0.2;
constexpr double kFadeSeconds = 0.02;
constexpr float kInaudibleShareOfPeak = 0.004f;
/// Leaves room for the overshoot of MP3 coding.
constexpr float kHighestPeak = 0.9f;

std::size_t samplesIn(double seconds) {
    // Rounds to whole frames before multiplying, so the result is even and points at a left
    // sample: 0.2 seconds are 8820 frames, or 17,640 samples.
    return static_cast<std::size_t>(std::lround(seconds * Sound::kRate)) * Sound::kChannels;
}

}  // namespace

double Sound::seconds() const {
    return static_cast<double>(samples_.size()) / kChannels / kRate;
}

double Sound::loudness() const {
    const std::size_t window = samplesIn(kLoudnessWindowSeconds);
    const auto energyAt = [this](std::size_t index) { return double{samples_[index]} * samples_[index]; };
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        // A running sum: the new sample enters and the one a window earlier leaves, so the sound
        // is passed over only once.
        energy += energyAt(index) - (index >= window ? energyAt(index - window) : 0);
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a brief click measures quieter
    // than a long tone of the same strength. A mean square of 0.01 gives -20 dB.
    return 10 * std::log10(most / window);
}

void Sound::setLoudness(double decibels) {
    // Checked first, since the loudness of silence is minus infinity and would give no usable
    // gain.
    if (peak() == 0) throw BakeError("is silent");
    const auto gain = static_cast<float>(std::pow(10, (decibels - loudness()) / 20));
    // Comes before any sample is changed, so a refused sound stays as it was.
    if (peak() * gain > kHighestPeak)
        throw BakeError(base::format("would clip at a loudness of %.1f dB", decibels));
    for (float& sample : samples_) sample *= gain;
}

void Sound::mixIn(const Sound& other, double startSeconds, float gain) {
    // The start must not be negative, as positions are unsigned.
    std::size_t at = samplesIn(startSeconds);
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const float sample : other.samples_) samples_[at++] += gain * sample;
}

void Sound::trim() {
    const auto audible = [floor = peak() * kInaudibleShareOfPeak](float sample) {
        return std::abs(sample) > floor;
    };
    const auto silentFrames = [&](auto from, auto to) {
        // Dividing drops a remainder, so a frame stays if either channel is audible. A silent
        // sound is removed whole.
        return (std::find_if(from, to, audible) - from) / kChannels;
    };
    samples_.erase(samples_.begin(),
                   samples_.begin() + silentFrames(samples_.begin(), samples_.end()) * kChannels);
    samples_.resize(samples_.size() - silentFrames(samples_.rbegin(), samples_.rend()) * kChannels);

    const std::size_t fade = std::min(samplesIn(kFadeSeconds), samples_.size());
    for (std::size_t back = 0; back < fade; ++back)
        samples_[samples_.size() - 1 - back] *= static_cast<float>(back) / fade;
}

void Sound::wrapAround(double loopSeconds) {
    const std::size_t length = samplesIn(loopSeconds);
    for (std::size_t index = length; index < samples_.size(); ++index)
        samples_[index % length] += samples_[index];
    samples_.resize(length);
}

float Sound::peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace asset_baker
