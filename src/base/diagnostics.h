#pragma once

#include <atomic>

namespace base {

/// The one switch for the diagnostic lines of the rules, the web clients and the GIF conversion. Test it
/// before building a line, so that silence costs nothing.
class Diagnostics {
public:
    static bool enabled() { return enabled_.load(std::memory_order_relaxed); }
    static void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    static inline std::atomic<bool> enabled_{true};
};

}  // namespace base
