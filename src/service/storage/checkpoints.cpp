#include "service/storage/checkpoints.h"

#include <pthread.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "base/log.h"
#include "service/storage/database.h"

namespace service {
namespace {

/// The journal starts over at the first write after a checkpoint that has caught up with the writers, and
/// that write waits for the journal's new header to reach the disk: so this long after one that has.
constexpr std::chrono::milliseconds kPause{1000};
/// Between the checkpoints that chase the writers down the journal.
constexpr std::chrono::milliseconds kChasePause{20};

struct Fold {
    std::int64_t journalPages;
    std::int64_t foldedPages;  ///< Of those.
};

}  // namespace

Checkpoints::Checkpoints(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {
    pthread_setname_np(thread_.native_handle(), "checkpoints");
}

Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex_);
        isEnding_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Checkpoints::run() {
    std::optional<Database> database;
    std::int64_t journalPages = 0;
    for (std::chrono::milliseconds next = kPause; !pause(next);) {
        next = kPause;
        try {
            if (!database) database.emplace(path_);
            // Passive: it takes no lock that a writer waits for.
            const Fold fold = database
                                  ->first("PRAGMA wal_checkpoint(PASSIVE)", {},
                                          [](Row& row) {
                                              row.int64();  // Whether it was kept from finishing.
                                              const std::int64_t journal = row.int64();
                                              return Fold{journal, row.int64()};
                                          })
                                  .value();
            // Until the journal has started over, since each fold reaches only as far as the journal went
            // when it began.
            const bool hasGrown = fold.journalPages > std::exchange(journalPages, fold.journalPages);
            if (hasGrown || fold.foldedPages < fold.journalPages) next = kChasePause;
        } catch (const std::exception& error) {
            base::logErrorOnce("service", std::string("checkpoint: ") + error.what());
        }
    }
}

bool Checkpoints::pause(std::chrono::milliseconds length) {
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, length, [this] { return isEnding_; });
}

}  // namespace service
