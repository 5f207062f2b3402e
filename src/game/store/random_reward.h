#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sanvoria {

/// What the main menu's rewarded video may earn.
inline constexpr std::array<std::int64_t, 3> kRandomRewards{1'000, 5'000, 100'000};

/// The text that offers that video, naming the amounts.
std::string randomRewardOffer();

}  // namespace sanvoria
