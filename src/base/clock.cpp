/*
 * Reads the system's clocks, unless a `ManualClock` has put a moment into the atomic that all
 * threads share.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace base {
namespace {

constexpr double kFollowsSystem = -1;
std::atomic<double> manualTime{kFollowsSystem};

}  // namespace

double now() {
    // Loaded once, so that the value tested is the value returned even if another thread sets it
    // in between.
    if (const double moment = manualTime; moment != kFollowsSystem) return moment;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double threadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

ManualClock::ManualClock(double start) {
    set(start);
}

ManualClock::~ManualClock() {
    manualTime = kFollowsSystem;
}

void ManualClock::set(double moment) {
    manualTime = moment;
}

}  // namespace base
