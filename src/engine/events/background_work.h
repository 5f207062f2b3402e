#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/events/main_thread.h"
#include "engine/events/subscription.h"
#include "engine/events/worker_pool.h"

namespace engine {

/// Threads for the work that no frame may wait for, such as reading the pictures that strangers send. Each
/// task starts as soon as a thread is free, so that one picture that takes long holds up no other; each
/// result comes back to the main thread on a later frame.
class BackgroundWork {
public:
    /// Enough that a few slow pictures leave room for the rest, and no more than a phone has cores.
    static constexpr int kThreadCount = 4;

    static BackgroundWork& getInstance();

    /// `work` runs on one of the threads and uses only what it holds itself. `done` runs on the main thread,
    /// unless the subscription has ended by then. The work of one `lane`, such as all that writes one file,
    /// runs in turn in the order given. Work that throws, as when memory runs out, hands `done` a `Result()`,
    /// which must be what tells the caller that the work failed.
    template <class Result>
    Subscription run(std::function<Result()> work, std::function<void(Result)> done, std::string lane = {}) {
        auto receiver = std::make_shared<std::function<void(Result)>>(std::move(done));
        workers_.post(
            [work = std::move(work), waiting = std::weak_ptr(receiver),
             mainThread = MainThread::getInstance().handle()] {
                mainThread.post([waiting, result = resultOf(work)] {
                    if (const auto receiver = waiting.lock()) (*receiver)(result);
                });
            },
            std::move(lane));
        return Subscription([receiver = std::move(receiver)]() mutable { receiver.reset(); });
    }

    /// Returns once every task handed over so far has run and its result waits for the main thread.
    void waitUntilIdle() { workers_.waitUntilIdle(); }

private:
    template <class Result>
    static Result resultOf(const std::function<Result()>& work) {
        try {
            return work();
        } catch (...) {
            reportFailure(std::current_exception());
            return Result();
        }
    }
    static void reportFailure(const std::exception_ptr& failure);

    WorkerPool workers_{kThreadCount};
};

}  // namespace engine
