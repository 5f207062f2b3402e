/*
 * Lets several threads serve one list of waiting tasks. Each takes the oldest task whose lane is
 * free, marks that lane busy, and runs the task with the mutex released. All state changes under
 * the one mutex, and every change wakes all who wait.
 */
#include "engine/events/worker_pool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threadCount) {
    for (int thread = 0; thread < threadCount; ++thread) threads_.emplace_back(&WorkerPool::serve, this);
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> task, std::string lane) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(task), std::move(lane)});
    changed_.notify_all();
}

void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // A running task has left `waiting_`, hence the count.
    changed_.wait(lock, [this] { return waiting_.empty() && runningCount_ == 0; });
}

void WorkerPool::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        // When the pool is ending but the remaining tasks wait for busy lanes, the thread sleeps
        // on until a lane is freed.
        changed_.wait(lock, [this] { return nextTask() != waiting_.end() || (ending_ && waiting_.empty()); });
        const auto next = nextTask();
        if (next == waiting_.end()) return;
        const Task task = std::move(*next);
        waiting_.erase(next);
        ++runningCount_;
        // The empty lane is never marked, so `nextTask` always finds it free.
        if (!task.lane.empty()) busyLanes_.insert(task.lane);
        lock.unlock();
        task.run();
        lock.lock();
        busyLanes_.erase(task.lane);
        --runningCount_;
        changed_.notify_all();
    }
}

std::deque<WorkerPool::Task>::iterator WorkerPool::nextTask() {
    return std::ranges::find_if(waiting_,
                                [this](const Task& task) { return !busyLanes_.contains(task.lane); });
}

}  // namespace engine
