#pragma once

#include <functional>

#include "engine/events/main_thread.h"

namespace support {

/// Runs what other threads post to the main thread until the condition holds. False when they fall silent
/// first.
[[nodiscard]] inline bool await(const std::function<bool()>& condition) {
    constexpr double kPatienceSeconds = 30;
    auto& mainThread = engine::MainThread::getInstance();
    while (!condition()) {
        if (!mainThread.waitForTask(kPatienceSeconds)) return false;
        mainThread.runPending();
    }
    return true;
}

}  // namespace support
