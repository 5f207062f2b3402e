/*
 * Runs tasks in order on one thread, with the mutex released during each. The destructor posts the
 * ending as a last task, so all earlier ones run first, and `ending_` is touched by the worker
 * thread alone once that runs.
 */
#include "engine/events/worker.h"

namespace engine {

Worker::Worker() {
    thread_ = std::thread(&Worker::run, this);
}

Worker::~Worker() {
    post([this] { ending_ = true; });
    thread_.join();
}

void Worker::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty(); });
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        changed_.wait(lock, [this] { return !tasks_.empty(); });
        const auto task = std::move(tasks_.front());
        lock.unlock();
        task();
        lock.lock();
        tasks_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
