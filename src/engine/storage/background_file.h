#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/events/worker.h"

namespace engine {

/// A file, readable by its owner only, that is replaced atomically on a thread of its own. When contents
/// come faster than the disk takes them, only the newest is written.
class BackgroundFile {
public:
    explicit BackgroundFile(std::string path) : path_(std::move(path)) {}
    ~BackgroundFile() { flush(); }

    void replace(std::string content);

    /// Waits for the disk, trying a failed write once more; false when the newest content is not on it.
    bool flush();

private:
    void writeNewest();

    const std::string path_;
    std::mutex mutex_;
    std::optional<std::string> unwritten_;
    Worker writer_;
};

}  // namespace engine
