#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// Ends the game at SIGTERM or SIGINT: it is asked to close, and if it has not ended by the deadline, however
/// busy or stuck it is, the signal ends it there and then. The stored files are replaced whole, so that costs
/// nothing. Made before any other thread, since those take over its mask; the game has ended when it goes.
class Termination {
public:
    static constexpr std::chrono::milliseconds kDeadline{900};

    Termination(std::function<void()> askToClose, std::chrono::milliseconds deadline = kDeadline);
    ~Termination();
    Termination(const Termination&) = delete;
    Termination& operator=(const Termination&) = delete;

private:
    void watch();

    const std::function<void()> askToClose_;
    const std::chrono::milliseconds deadline_;
    sigset_t signals_{};
    std::mutex mutex_;
    std::condition_variable endedChanged_;
    bool ended_ = false;
    std::thread watcher_;
};

}  // namespace desktop
