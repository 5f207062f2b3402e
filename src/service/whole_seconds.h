#pragma once

#include <cstdint>

#include "base/clock.h"

namespace service {

/// The clock, as exact as the protocol's time stamps.
inline std::int64_t nowInWholeSeconds() {
    return static_cast<std::int64_t>(base::now());
}

}  // namespace service
