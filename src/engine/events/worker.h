#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs tasks one after another, so that no frame has to. It finishes them all before it ends.
class Worker {
public:
    /// The thread starts last, once every member that it uses exists.
    Worker();
    ~Worker();

    void post(std::function<void()> task);
    void waitUntilIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;  ///< The running task stays in front until it has finished.
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace engine
