#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/web/gif/gif.h"

namespace sanvoria::gif {

enum class PngInterlace { None, Adam7 };

/// The PNG of `image`, with the other elements of its `run` as chunks around it. Nothing when libpng fails.
std::optional<std::string> writePngImage(const GifScreen& screen, std::span<const Element> run,
                                         const Image& image, PngInterlace interlace);

}  // namespace sanvoria::gif
