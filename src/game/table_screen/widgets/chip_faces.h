#pragma once

#include <cstdint>
#include <string_view>

// What is printed on a chip, which is also how its pictures are named: "500", "10K", "5M".

namespace sanvoria {

/// The largest chip of the series 10, 50, 100, 500 … 100T that the amount covers; empty below 10.
std::string_view stackChipFace(std::int64_t amount);

/// The same for a bet button, of which the two dearest cities have four more.
std::string_view buttonChipFace(std::int64_t amount);

}  // namespace sanvoria
