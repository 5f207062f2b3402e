#pragma once

#include <string>

#include "asset_baker/sounds/score.h"

namespace asset_baker {

/// The score as a standard MIDI file, with time at its end for the last notes to ring out.
std::string toMidi(const Score& score);

}  // namespace asset_baker
