#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/web/gif/gif.h"

namespace sanvoria::gif {

/// For all the images of a file together: a few bytes can claim billions.
inline constexpr std::int64_t kMostPixels = 16'000'000;
/// A file of `kMostPixels` fits with room to spare, as each pixel takes at most one code of twelve bits.
inline constexpr std::size_t kMostFileBytes = 2 * kMostPixels;
/// Images and kept extensions together: each takes far more memory and time than its few bytes suggest.
inline constexpr std::size_t kMostElements = 10'000;

/// Reads a whole GIF87a or GIF89a. Any fault before the trailer fails the file, complete images included.
std::optional<Gif> ReadGIF(std::string_view bytes);

}  // namespace sanvoria::gif
