#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace support {

/// While it lives, what is allocated is not counted as leaked: the graphics driver behind a hidden window
/// keeps a few allocations for good, in libraries that are unloaded before the leak check could name them.
struct DriverAllocationsKept {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace support
