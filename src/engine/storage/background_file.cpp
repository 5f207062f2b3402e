/*
 * Hands the newest content to a worker thread through one optional slot guarded by the mutex, so a
 * job that finds the slot already emptied has nothing to do.
 */
#include "engine/storage/background_file.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace engine {

void BackgroundFile::replace(std::string content) {
    const std::lock_guard lock(mutex_);
    unwritten_ = std::move(content);
    writer_.post([this] { writeNewest(); });
}

bool BackgroundFile::flush() {
    writer_.waitUntilIdle();
    writeNewest();
    return !unwritten_;
}

void BackgroundFile::writeNewest() {
    std::unique_lock lock(mutex_);
    auto content = std::exchange(unwritten_, std::nullopt);
    lock.unlock();
    if (!content || base::writeFileAtomically(path_, *content, base::FileAccess::OwnerOnly)) return;

    base::logErrorOnce("storage", "cannot write " + path_);
    lock.lock();
    // Content that arrived during the failed write is newer and stays; otherwise the failed one
    // goes back for flush() to try again.
    if (!unwritten_) unwritten_ = std::move(content);
}

}  // namespace engine
