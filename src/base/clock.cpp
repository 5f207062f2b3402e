#include "base/clock.h"

#include <atomic>
#include <chrono>

namespace base {
namespace {

constexpr double kFollowsSystem = -1;
std::atomic<double> manualTime{kFollowsSystem};

}  // namespace

double now() {
    if (const double moment = manualTime; moment != kFollowsSystem) return moment;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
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
