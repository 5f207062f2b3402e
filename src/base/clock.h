#pragma once

namespace base {

/// The one wall clock: seconds since the epoch. Safe to read from any thread.
double now();

/// The processor time that the calling thread has used, in seconds: what it did itself, whatever else the
/// machine runs.
double threadProcessorSeconds();

/// While one exists, `now()` stands still between calls of `advance`.
class ManualClock {
public:
    /// 2025-06-15 15:06:40 UTC.
    static constexpr double kDefaultStart = 1'750'000'000;

    explicit ManualClock(double start = kDefaultStart);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void set(double moment);
    void advance(double seconds) { set(now() + seconds); }
};

}  // namespace base
