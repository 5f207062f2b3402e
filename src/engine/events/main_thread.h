#pragma once

#include <functional>
#include <memory>

namespace engine {

using Task = std::function<void()>;

/// The work that waits for the main thread, where all game code runs.
class MainThread {
    struct Queue;

public:
    /// What other threads post through. It may outlive the `MainThread`, and then drops what it is given.
    class Handle {
    public:
        void post(Task task) const;

    private:
        friend class MainThread;
        std::weak_ptr<Queue> queue_;
    };

    static MainThread& getInstance();
    MainThread();

    Handle handle() const;
    void post(Task task) { handle().post(std::move(task)); }

    /// Runs, in order, what has been posted so far. What those tasks post waits for the next call.
    void runPending();

    /// Blocks until something is pending; false when nothing was within that many real seconds.
    bool waitForTask(double seconds);

    /// Called on the posting thread after each post, so that a host which sleeps between frames wakes up.
    /// It must be safe from any thread; an empty one ends the calls.
    void setWakeUp(Task wakeUp);

private:
    std::shared_ptr<Queue> queue_;
};

}  // namespace engine
