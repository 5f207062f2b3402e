#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Several threads that run tasks side by side, each task as soon as a thread is free, so that one long task
/// holds up no other. The tasks of one lane, such as those that write one file, run one after another in the
/// order given. The pool finishes every task before it ends.
class WorkerPool {
public:
    /// The threads start last, once every member that they use exists.
    explicit WorkerPool(int threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// An empty lane is none: such a task waits for no other.
    void post(std::function<void()> task, std::string lane = {});
    /// Returns once no task waits or runs.
    void waitUntilIdle();

private:
    struct Task {
        std::function<void()> run;
        std::string lane;
    };

    void serve();
    /// The oldest waiting task whose lane is free, or the end.
    std::deque<Task>::iterator nextTask();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> waiting_;
    std::set<std::string, std::less<>> busyLanes_;
    int runningCount_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
