#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace service {

/// Folds a database's journal back into its file, on a thread and a connection of its own, so that the
/// flushes to the disk that this takes hold up no request. Writers go on meanwhile; the journal starts
/// again from its beginning at the first write after a checkpoint that caught up with them.
class Checkpoints {
public:
    explicit Checkpoints(std::string path);
    /// Stops after the checkpoint under way, if any.
    ~Checkpoints();
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

private:
    void run();
    /// Waits that long, or less if the end has come; tells whether it has.
    bool pause(std::chrono::milliseconds length);

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isEnding_ = false;
    std::thread thread_;
};

}  // namespace service
