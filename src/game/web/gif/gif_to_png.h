#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sanvoria {

/// The PNG of a GIF, or of the last frame of an animation; nothing for any other bytes. For the main thread.
std::optional<std::string> pngFromGif(std::string_view bytes);

/// Rewrites a GIF file as a PNG and gives 0, or leaves the file as it was and gives 1.
int gifConvertPng(const std::string& path);

}  // namespace sanvoria
