#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "game/web/gif/gif.h"
#include "game/web/gif/gif_reader.h"
#include "game/web/gif/png_writer.h"

namespace sanvoria {

/// The first image that the process converts decides whether all its PNGs are interlaced. Conversions on
/// other threads share the choice through this.
class InterlaceChoice {
public:
    /// The process's. For the main thread, which hands it to the others.
    static std::shared_ptr<InterlaceChoice> ofProcess();

    gif::PngInterlace follow(const gif::Image& image);

private:
    std::mutex mutex_;
    std::optional<gif::PngInterlace> choice_;
};

/// The PNG of a GIF, or of the last frame of an animation; nothing for any other bytes. For any thread. A
/// last frame of more than `mostPixels` gives nothing either, and costs no writing.
std::optional<std::string> pngFromGif(std::string_view bytes, InterlaceChoice& interlacing,
                                      std::int64_t mostPixels = gif::kMostPixels);
/// The same, for the main thread.
std::optional<std::string> pngFromGif(std::string_view bytes);

/// Rewrites a GIF file as a PNG and gives 0, or leaves the file as it was and gives 1.
int gifConvertPng(const std::string& path);

}  // namespace sanvoria
