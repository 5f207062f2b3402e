/*
 * Gathers tasks from any thread in one queue behind a mutex, which `runPending` empties. Only the
 * `MainThread` owns the queue; a handle holds it weakly and locks it for the length of a post.
 */
#include "engine/events/main_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/instance.h"

namespace engine {

struct MainThread::Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<Task> tasks;
    Task wakeUp;
};

void MainThread::Handle::post(Task task) const {
    const auto queue = queue_.lock();
    if (!queue) return;
    const std::lock_guard lock(queue->mutex);
    queue->tasks.push_back(std::move(task));
    queue->posted.notify_one();
    // Runs with the mutex held, so it must not post or call `setWakeUp` itself: that would
    // deadlock.
    if (queue->wakeUp) queue->wakeUp();
}

MainThread& MainThread::getInstance() {
    return base::instance<MainThread>();
}

MainThread::MainThread() : queue_(std::make_shared<Queue>()) {}

MainThread::Handle MainThread::handle() const {
    Handle handle;
    handle.queue_ = queue_;
    return handle;
}

void MainThread::runPending() {
    std::vector<Task> tasks;
    {
        const std::lock_guard lock(queue_->mutex);
        // Taken out under the lock but run without it, so that a task can post.
        tasks.swap(queue_->tasks);
    }
    for (const Task& task : tasks) task();
}

void MainThread::setWakeUp(Task wakeUp) {
    const std::lock_guard lock(queue_->mutex);
    queue_->wakeUp = std::move(wakeUp);
}

bool MainThread::waitForTask(double seconds) {
    std::unique_lock lock(queue_->mutex);
    return queue_->posted.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this] { return !queue_->tasks.empty(); });
}

}  // namespace engine
