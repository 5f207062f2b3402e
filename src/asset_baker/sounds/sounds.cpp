/*
 * Plans one MP3 job for each entry of the two sound manifests. Planning reads the JSON and copies
 * the settings into lambdas; scores are read and sounds made only when a job's bake function is
 * called. The kinds of sound differ in how they record, while soundJob() gives them all the same
 * finish: check the length, set the loudness, write the file.
 */
#include "asset_baker/sounds/sounds.h"

#include "asset_baker/files.h"
#include "asset_baker/sounds/studio.h"
#include "base/format.h"

namespace asset_baker {
namespace {

struct Limits {
    double loudness = 0;
    double longestSeconds = 0;
};

// The entry's own loudness goes first, then the manifest's, then the usual one. The longest
// duration has no such setting for the whole manifest.
Limits limitsOf(base::Json entry, base::Json manifest) {
    constexpr double kUsualLoudness = -20;
    constexpr double kLongestSoundSeconds = 300;
    return {entry["loudness"].asDouble(manifest["loudness"].asDouble(kUsualLoudness)),
            entry["longest"].asDouble(kLongestSoundSeconds)};
}

Job soundJob(std::string_view name, Limits limits, const std::string& recipe, std::function<Sound()> record) {
    const std::string file = std::string(name) + ".mp3";
    // Captures copies, because it is called after the planner has returned. The folder must end in
    // a separator, as the file name is simply appended.
    const auto bake = [=](const std::string& folder) {
        Sound sound = record();
        // Measured after recording, so what counts is the length left by trimming or looping, not
        // that of the raw sound.
        if (sound.seconds() > limits.longestSeconds) {
            throw BakeError(
                base::format("lasts %.2f s, and may last %.2f s", sound.seconds(), limits.longestSeconds));
        }
        sound.setLoudness(limits.loudness);
        studio::writeMp3(sound, folder + file);
    };
    // The limits are part of the recipe, so a change of loudness alone already gives a different
    // text.
    return {.name = file,
            .recipe = base::format("%f %f %s", limits.loudness, limits.longestSeconds, recipe),
            .outputs = {file},
            .bake = bake};
}

// A loop folds its tail back over its start, while a sound played once is trimmed.
enum class Ending { Once, Loop };

Job scoreJob(std::string_view name, base::Json entry, base::Json manifest, const std::string& sources,
             Ending ending) {
    const std::string path = sources + "sounds/scores/" + entry["score"].asString() + ".score";
    const std::string soundFont = manifest["soundFont"].asString();
    // The ending goes into the recipe because the same score gives different sounds as a loop and
    // as a jingle.
    Job job = soundJob(name, limitsOf(entry, manifest), ending == Ending::Loop ? "loop" : "once", [=] {
        const Score score = Score::parse(readFile(path));
        Sound sound = studio::perform(score, soundFont);
        if (ending == Ending::Loop) {
            // The loop lasts as long as the written score, rests at its end included, so that it
            // repeats in time.
            sound.wrapAround(score.seconds());
        } else {
            sound.trim();
        }
        return sound;
    });
    // The recipe does not hold the contents of these files, so they are listed as inputs.
    job.inputs = {path, soundFont};
    return job;
}

/// One material, struck again and again: each strike is [second, pitch, gain].
Job clatterJob(std::string_view name, base::Json entry, base::Json manifest) {
    struct Strike {
        double second, pitch, gain;
    };
    const std::string material = manifest["materials"][entry["material"].asString()].asString();
    if (material.empty()) throw BakeError(base::format("%s names no known material", name));

    std::string recipe = material;
    std::vector<Strike> strikes;
    for (const base::Json& numbers : entry["strikes"].elements()) {
        // Pitch and gain may be left out and are then 1: [0.5] is a plain strike after half a
        // second.
        const Strike strike{numbers.at(0).asDouble(), numbers.at(1).asDouble(1), numbers.at(2).asDouble(1)};
        // Refused while planning, since mixIn() takes no negative start.
        if (strike.second < 0) throw BakeError(base::format("%s has a strike before its start", name));
        // Every strike is written out, so moving or retuning a single one changes the recipe.
        recipe += base::format(" %f %f %f", strike.second, strike.pitch, strike.gain);
        strikes.push_back(strike);
    }
    return soundJob(name, limitsOf(entry, manifest), recipe, [=] {
        Sound sound;
        for (const auto& [second, pitch, gain] : strikes) {
            // Strikes may overlap and stand in any order, as mixIn() adds to what is there and
            // lengthens the sound when needed. Without strikes the sound stays empty, and
            // setLoudness() refuses it as silent.
            sound.mixIn(studio::synthesize(base::format("%s speed %f", material, pitch)), second,
                        static_cast<float>(gain));
        }
        return sound;
    });
}

// The limits come from the line and the manifest, so a line has the same ones whoever speaks it.
// The spoken words are part of the recipe, along with voice, pace and polish.
Job voiceOverJob(const std::string& name, const std::string& words, base::Json speaker, base::Json line,
                 base::Json manifest) {
    if (words.empty()) throw BakeError("the voice-over " + name + " has no words");
    const std::string voice = speaker["voice"].asString();
    const int pace = speaker["wordsPerMinute"].asInt();
    const std::string polish = manifest["polish"].asString();
    return soundJob(name, limitsOf(line, manifest), base::format("%s %d %s %s", voice, pace, polish, words),
                    [=] {
                        Sound sound = studio::speak(words, voice, pace, polish);
                        sound.trim();
                        return sound;
                    });
}

}  // namespace

Jobs planSounds(const std::string& sources) {
    const base::JsonDocument document = readJson(sources + "sounds/sounds.json");
    const base::Json manifest = document.root();
    Jobs jobs;
    // Music is planned as loops, and jingles, from the same kind of entry, to be played once.
    for (const auto& [name, entry] : manifest["music"].members()) {
        jobs.push_back(scoreJob(name, entry, manifest, sources, Ending::Loop));
    }
    for (const auto& [name, entry] : manifest["jingles"].members()) {
        jobs.push_back(scoreJob(name, entry, manifest, sources, Ending::Once));
    }
    for (const auto& [name, entry] : manifest["clatters"].members())
        jobs.push_back(clatterJob(name, entry, manifest));
    return jobs;
}

Jobs planVoiceOvers(const std::string& sources) {
    const base::JsonDocument manifest = readJson(sources + "sounds/voice_overs.json");
    Jobs jobs;
    for (const auto& [prefix, speaker] : manifest["speakers"].members()) {
        for (const auto& [name, line] : manifest["lines"].members()) {
            // Every speaker says every line, with the words that the line keeps under the
            // speaker's prefix: the speaker "en" and the line "hello" give en_hello.mp3, spoken
            // from the line's "en" text. If that text is empty, planning stops with a BakeError.
            jobs.push_back(voiceOverJob(base::format("%s_%s", prefix, name), line[prefix].asString(), speaker,
                                        line, manifest.root()));
        }
    }
    return jobs;
}

}  // namespace asset_baker
