/*
 * Turns a score into one MIDI track. The messages of all parts are first gathered by absolute
 * tick, which sorts them by time across parts, and are then written one after another, each behind
 * the ticks passed since the one before.
 */
#include "asset_baker/sounds/midi.h"

#include <map>

namespace asset_baker {
namespace {

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
// Holds the whole start of the message: its type, and the 3 that says how many bytes of tempo
// follow.
constexpr int kSetTempo = 0xFF5103;
constexpr int kEndOfTrack = 0xFF2F00;
constexpr int kRingOutTicks = 4 * Score::kTicksPerBeat;

// Keeps the low bytes of the number, highest first: 600 in two bytes is 0x02 0x58.
std::string bigEndian(std::size_t number, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(number >> (8 * bytes));
    return text;
}

std::string byte(int number) {
    return bigEndian(number, 1);
}

/// Seven bits a byte, with the top bit set in all but the last.
std::string variableLength(int number) {
    // Built from the last byte forwards: 600 is 4 * 128 + 88, so 0x58 comes first and 0x84 is put
    // before it.
    std::string text = byte(number & 0x7F);
    while (number >>= 7) text.insert(0, byte(number | 0x80));
    return text;
}

std::string chunk(const char* tag, const std::string& content) {
    return tag + bigEndian(content.size(), 4) + content;
}

/// Messages of one tick keep their order, so a note ends before the same key is struck again.
std::multimap<int, std::string> messagesByTick(const Score& score) {
    std::multimap<int, std::string> messages;
    // MIDI counts microseconds a beat, so a tempo of 120 is written as 500,000.
    messages.emplace(0, bigEndian(kSetTempo, 3) + bigEndian(60'000'000 / score.tempo, 3));
    int channel = 0;
    for (const Score::Part& part : score.parts) {
        // Instruments count from 1 in a score and from 0 in MIDI.
        messages.emplace(0, byte(kProgramChange | channel) + byte(part.instrument - 1));
        for (const Score::Note& note : part.notes) {
            messages.emplace(note.start, byte(kNoteOn | channel) + byte(note.key) + byte(part.velocity));
            messages.emplace(note.start + note.ticks, byte(kNoteOff | channel) + byte(note.key) + byte(0));
        }
        ++channel;
    }
    // The end must come after every other message, so it is placed four beats beyond the latest
    // tick in the map.
    messages.emplace(messages.rbegin()->first + kRingOutTicks, bigEndian(kEndOfTrack, 3));
    return messages;
}

}  // namespace

std::string toMidi(const Score& score) {
    std::string track;
    int now = 0;
    for (const auto& [tick, message] : messagesByTick(score)) {
        track += variableLength(tick - now) + message;
        now = tick;
    }
    const std::string oneTrackOfFormatZero = bigEndian(0, 2) + bigEndian(1, 2);
    return chunk("MThd", oneTrackOfFormatZero + bigEndian(Score::kTicksPerBeat, 2)) + chunk("MTrk", track);
}

}  // namespace asset_baker
