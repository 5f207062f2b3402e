#pragma once

#include <functional>
#include <memory>

#include "engine/events/main_thread.h"
#include "engine/events/subscription.h"
#include "engine/events/worker.h"

namespace engine {

/// A thread for the work that no frame may wait for, such as reading the pictures that strangers send. Tasks
/// run one after another; each result comes back to the main thread on a later frame.
class BackgroundWork {
public:
    static BackgroundWork& getInstance();

    /// `work` runs on the work's thread and uses only what it holds itself. `done` runs on the main thread,
    /// unless the subscription has ended by then.
    template <class Result>
    Subscription run(std::function<Result()> work, std::function<void(Result)> done) {
        auto receiver = std::make_shared<std::function<void(Result)>>(std::move(done));
        worker_.post([work = std::move(work), waiting = std::weak_ptr(receiver),
                      mainThread = MainThread::getInstance().handle()] {
            mainThread.post([waiting, result = work()] {
                if (const auto receiver = waiting.lock()) (*receiver)(result);
            });
        });
        return Subscription([receiver = std::move(receiver)]() mutable { receiver.reset(); });
    }

    /// Returns once every task handed over so far has run and its result waits for the main thread.
    void waitUntilIdle() { worker_.waitUntilIdle(); }

private:
    Worker worker_;
};

}  // namespace engine
