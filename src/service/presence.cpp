/*
 * Notes in memory when each user was last noticed and works out his status when asked, so that he
 * goes offline without any timer.
 */
#include "service/presence.h"

#include "service/whole_seconds.h"

namespace service {
namespace {

/// Twice the time between a client's status reports.
constexpr std::int64_t kOnlineSeconds = 600;

}  // namespace

void Presence::notice(UserId user) {
    seenAt_[user] = nowInWholeSeconds();
}

Status Presence::statusOf(UserId user) const {
    const auto found = seenAt_.find(user);
    // Comes before the look at the tables: a user never noticed is offline, even with a seat.
    if (found == seenAt_.end()) return {};
    const std::int64_t seenAt = found->second;
    if (const Table* table = room_.tableHosting(user)) return {Availability::Playing, table->id(), seenAt};
    const bool isRecent = nowInWholeSeconds() - seenAt <= kOnlineSeconds;
    return {isRecent ? Availability::Online : Availability::Offline, 0, seenAt};
}

}  // namespace service
