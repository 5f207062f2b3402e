/*
 * Makes, writes and reads sounds by running command-line programs that exchange files with this
 * code in a temporary folder. `speak`, `synthesize` and `readMp3` all end in `readWithSox`, which
 * brings any input to the rate and channels of `Sound`, while `perform` has its synthesizer write
 * raw floats directly. Each folder object has to live until the result is read back.
 */
#include "asset_baker/sounds/studio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "asset_baker/files.h"
#include "asset_baker/process.h"
#include "asset_baker/sounds/midi.h"
#include "base/temporary_folder.h"

namespace asset_baker::studio {
namespace {

const std::string kRate = std::to_string(Sound::kRate);
const std::string kChannels = std::to_string(Sound::kChannels);

// Takes the bytes as floats in the machine's own order. An incomplete one at the end is dropped:
// 10 bytes give 2 samples.
Sound readRaw(const std::string& path) {
    const std::string bytes = readFile(path);
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Sound(std::move(samples));
}

/// "-R" makes noise the same in every bake.
Sound readWithSox(const std::string& input, const std::string& effects) {
    const base::TemporaryFolder folder;
    const std::string raw = folder.path() + "sound.f32";
    std::vector<std::string> command = {"sox", "-R", input, "-r", kRate, "-c", kChannels, raw};
    // Split at white space alone, so quotes do not group: "gain -3" becomes two arguments.
    std::istringstream words(effects);
    for (std::string word; words >> word;) command.push_back(word);
    runProgram(command);
    return readRaw(raw);
}

}  // namespace

Sound perform(const Score& score, const std::string& soundFont) {
    const base::TemporaryFolder folder;
    const std::string midi = folder.path() + "score.mid";
    const std::string raw = folder.path() + "sound.f32";
    writeFile(midi, toMidi(score));
    // A raw file has no header to record its rate, so the rate is set here.
    runProgram({"fluidsynth", "-niq", "-r", kRate, "-T", "raw", "-O", "float", "-F", raw, soundFont, midi});
    return readRaw(raw);
}

Sound speak(const std::string& words, const std::string& voice, int wordsPerMinute,
            const std::string& effects) {
    const base::TemporaryFolder folder;
    const std::string wave = folder.path() + "speech.wav";
    // "--" ends the options, so words that start with a dash are still spoken.
    runProgram(
        {"espeak-ng", "-b", "1", "-v", voice, "-s", std::to_string(wordsPerMinute), "-w", wave, "--", words});
    return readWithSox(wave, effects);
}

Sound synthesize(const std::string& effects) {
    return readWithSox("-n", effects);
}

void writeMp3(const Sound& sound, const std::string& path) {
    std::vector<std::int16_t> samples;
    // Clamped first, since a louder sample would not fit 16 bits: 1.5 becomes 32767 and -1 becomes
    // -32767.
    for (const float sample : sound.samples())
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));

    const base::TemporaryFolder folder;
    const std::string raw = folder.path() + "sound.s16";
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)});
    runProgram({"lame", "--quiet", "--noreplaygain", "-r", "-s", kRate, "-V", "3", raw, path});
}

Sound readMp3(const std::string& path) {
    const base::TemporaryFolder folder;
    const std::string wave = folder.path() + "sound.wav";
    runProgram({"lame", "--quiet", "--decode", path, wave});
    return readWithSox(wave, "");
}

}  // namespace asset_baker::studio
