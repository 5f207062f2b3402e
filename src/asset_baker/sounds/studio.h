#pragma once

#include <string>

#include "asset_baker/sounds/score.h"
#include "asset_baker/sounds/sound.h"

/// The programs that make and code sound. `effects` are SoX effects, as on its command line.
namespace asset_baker::studio {

Sound perform(const Score& score, const std::string& soundFont);
Sound speak(const std::string& words, const std::string& voice, int wordsPerMinute,
            const std::string& effects);
Sound synthesize(const std::string& effects);

/// The file records its exact length, so that a loop plays without a gap.
void writeMp3(const Sound& sound, const std::string& path);
Sound readMp3(const std::string& path);

}  // namespace asset_baker::studio
