#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes that the game asked for something the assets lack, and logs it once. The kind is a plain word:
/// "picture", "sound", "font", "text".
void reportMissingAsset(std::string_view kind, std::string_view name);

/// Everything reported so far, once each, as "sound click.mp3".
const std::vector<std::string>& missingAssets();

}  // namespace engine
