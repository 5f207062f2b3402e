#pragma once

#include <string>

#include "asset_baker/job.h"

namespace asset_baker {

// Each job makes one ".mp3" at the loudness that its entry asks for. It fails when the sound would clip, or
// lasts longer than the entry's "longest", the time that the screens leave it.

/// The music loops and the effects of "sounds/sounds.json".
Jobs planSounds(const std::string& sources);

/// Every line of "sounds/voice_overs.json" by every speaker, whose name is the file's prefix.
Jobs planVoiceOvers(const std::string& sources);

}  // namespace asset_baker
