#include "service/storage/checkpoints.h"

#include <cstdint>
#include <optional>

#include "base/log.h"
#include "service/storage/database.h"

namespace service {
namespace {

/// Between checkpoints that found the journal folded back already.
constexpr std::chrono::milliseconds kIdlePause{200};
/// Between checkpoints while writers keep the journal growing.
constexpr std::chrono::milliseconds kBusyPause{20};
/// After a failure, which the disk may take a while to get over.
constexpr std::chrono::milliseconds kTroublePause{1000};

}  // namespace

Checkpoints::Checkpoints(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}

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
    for (std::chrono::milliseconds next = kIdlePause; !pause(next);) {
        try {
            if (!database) database.emplace(path_);
            // Passive: it takes no lock that a writer waits for.
            const std::int64_t journalPages =
                database
                    ->first("PRAGMA wal_checkpoint(PASSIVE)", {},
                            [](Row& row) {
                                row.int64();  // Whether it was kept from finishing.
                                return row.int64();
                            })
                    .value();
            next = journalPages > 0 ? kBusyPause : kIdlePause;
        } catch (const std::exception& error) {
            base::logErrorOnce("service", std::string("checkpoint: ") + error.what());
            next = kTroublePause;
        }
    }
}

bool Checkpoints::pause(std::chrono::milliseconds length) {
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, length, [this] { return isEnding_; });
}

}  // namespace service
