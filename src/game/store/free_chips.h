#pragma once

#include <cstdint>
#include <string>

// The store's rewarded video.

namespace sanvoria {

inline constexpr std::int64_t kFreeChips = 100'000;

enum class FreeChipsState {
    CountingDown,  ///< The last video is too recent.
    NoVideo,
    Ready,
};

FreeChipsState freeChipsState();

/// The time until the next video, as "07:59:50".
std::string freeChipsCountdown();

}  // namespace sanvoria
