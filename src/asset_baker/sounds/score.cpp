/*
 * Parses the score notation line by line and word by word. The part opened last is the state that
 * words act on: a chord or rest is added at its current tick and moves that tick on, and a bar
 * line checks it. Errors rise as a BakeError without a place, and Score::parse() adds the line
 * number.
 */
#include "asset_baker/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr int kTicksPerBar = 4 * Score::kTicksPerBeat;
constexpr int kLongestNoteBeats = 64;
/// Each part has a MIDI channel, and the tenth is the drums'.
constexpr std::size_t kMostParts = 9;

int readNumber(std::istream& words, const char* what, int least, int most) {
    int number = 0;
    if (words >> number && number >= least && number <= most) return number;
    throw BakeError(base::format("the %s must be %d to %d", what, least, most));
}

/// "C4" is 60, and "Eb4" 63.
int parseKey(const std::string& name) {
    // The position of a letter is its distance from C in semitones, with spaces for the black
    // keys: E is at 4, so Eb4 is 12 * 5 + 4 - 1 = 63. Octaves 0 to 8 keep the keys between 11 and
    // 119, within MIDI's range.
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (name.size() != (flat ? 3 : 2) || kOctave.find(name.front()) == kOctave.npos || name.back() < '0' ||
        name.back() > '8') {
        throw BakeError('"' + name + "\" is not a note");
    }
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name.front())) - flat;
}

/// "C4+E4:1.5" is a chord of a beat and a half, and "-:2" a rest of two beats.
void addChord(Score::Part& part, const std::string& word) {
    std::istringstream fields(word);
    std::string keys;
    double beats = 0;
    // Reaching the end of the word shows that nothing follows the number, so "C4:1x" is refused. A
    // word without a colon fails too, as no text is left to read beats from.
    if (!(std::getline(fields, keys, ':') >> beats) || !fields.eof() || beats <= 0 ||
        beats > kLongestNoteBeats) {
        throw BakeError('"' + word + "\" needs a length in beats, as in C4:1");
    }
    // Rounded to whole ticks, so 0.333 beats are 200 ticks, a true third of a beat.
    const auto ticks = static_cast<int>(std::lround(beats * Score::kTicksPerBeat));
    std::istringstream names(keys == "-" ? "" : keys);
    for (std::string name; std::getline(names, name, '+');)
        part.notes.push_back({parseKey(name), part.ticks, ticks});
    // Moved on only after the whole chord, so that its notes start together. A rest adds no notes
    // and just moves the tick.
    part.ticks += ticks;
}

void readLine(Score& score, const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) {
        if (word == "tempo") {
            // There is one tempo for the whole score, so the last one written holds for all parts,
            // even those before it.
            score.tempo = readNumber(words, "tempo", 20, 400);
        } else if (word == "part") {
            if (score.parts.size() == kMostParts) throw BakeError("too many parts");
            // Braces evaluate their contents from left to right, so the instrument is read before
            // the velocity.
            score.parts.push_back({.instrument = readNumber(words, "instrument", 1, 128),
                                   .velocity = readNumber(words, "velocity", 1, 127)});
        } else if (score.parts.empty()) {
            throw BakeError("notes need a part");
        } else if (word != "|") {
            addChord(score.parts.back(), word);
        } else if (score.parts.back().ticks % kTicksPerBar != 0) {
            throw BakeError("a bar does not have four beats");
        }
    }
}

}  // namespace

Score Score::parse(const std::string& text) {
    Score score;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            readLine(score, line);
        } catch (const BakeError& error) {
            throw BakeError(base::format("line %d of the score: %s", number, error.what()));
        }
    }
    // A score of rests has a length and passes. One without any chord or rest is refused.
    if (score.seconds() == 0) throw BakeError("the score is empty");
    return score;
}

double Score::seconds() const {
    int ticks = 0;
    for (const Part& part : parts) ticks = std::max(ticks, part.ticks);
    // The parts play together, so the longest decides: 4800 ticks are 8 beats, or 4 seconds at a
    // tempo of 120.
    return 60.0 * ticks / kTicksPerBeat / tempo;
}

}  // namespace asset_baker
