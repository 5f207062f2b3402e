#pragma once

#include <string>
#include <vector>

namespace asset_baker {

/// A piece of music, read from the notation that docs/assets.md describes.
struct Score {
    static constexpr int kTicksPerBeat = 600;

    struct Note {
        int key = 0;
        int start = 0;
        int ticks = 0;
        bool operator==(const Note&) const = default;
    };

    struct Part {
        /// General MIDI, 1 to 128.
        int instrument = 1;
        int velocity = 0;
        std::vector<Note> notes;
        int ticks = 0;
    };

    /// Throws a `BakeError` that names the line at fault.
    static Score parse(const std::string& text);

    /// The length of the longest part.
    double seconds() const;

    int tempo = 120;
    std::vector<Part> parts;
};

}  // namespace asset_baker
