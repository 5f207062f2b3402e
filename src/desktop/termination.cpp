#include "desktop/termination.h"

#include <pthread.h>

#include "base/format.h"
#include "base/log.h"

namespace desktop {

Termination::Termination(std::function<void()> askToClose, std::chrono::milliseconds deadline)
    : askToClose_(std::move(askToClose)), deadline_(deadline) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGINT);
    // Blocked in every thread, the signals reach only the watcher, and no handler runs in the middle of a
    // frame.
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    watcher_ = std::thread(&Termination::watch, this);
}

Termination::~Termination() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    endedChanged_.notify_all();
    pthread_kill(watcher_.native_handle(), SIGTERM);  // Wakes a watcher that still waits for a signal.
    watcher_.join();
}

void Termination::watch() {
    int signal = 0;
    sigwait(&signals_, &signal);
    std::unique_lock lock(mutex_);
    if (ended_) return;
    base::logDebug("sanvoria", base::format("signal %d: closing", signal));
    askToClose_();
    if (endedChanged_.wait_for(lock, deadline_, [this] { return ended_; })) return;

    base::logError("sanvoria", base::format("still running %d ms after signal %d; ending now",
                                            static_cast<int>(deadline_.count()), signal));
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

}  // namespace desktop
