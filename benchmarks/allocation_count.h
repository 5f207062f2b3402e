#pragma once

#include <cstdint>

namespace support {

/// How often this thread has called `new` so far.
std::int64_t allocationCount();

}  // namespace support
