/*
 * Limits attempts per address in a sliding window, with waits that double each time the limit is
 * hit. `check` decides and `count` records; `admit` joins them, while callers of `check` must
 * count for themselves. The `OrRefuse` forms turn a wait into a logged `Refusal`.
 */
#include "service/address_limiter.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "service/address_key.h"
#include "service/refusal.h"
#include "service/refusal_log.h"

namespace service {

double AddressLimiter::admit(std::string_view address) {
    const double wait = check(address);
    // A refused attempt is not counted, so knocking during a wait does not fill the window.
    if (wait == 0) count(address);
    return wait;
}

double AddressLimiter::check(std::string_view address) {
    if (address.empty()) return 0;
    const double now = base::now();
    // Must precede the lookup, since the sweep could erase the record that the reference names.
    forgetQuietAddresses(now);

    Record& record = records_[addressKey(address)];
    while (!record.attempts.empty() && record.attempts.front() <= now - limit_.windowSeconds)
        record.attempts.pop_front();
    // Asking again during a wait returns what remains of it and adds no strike.
    if (now < record.waitUntil) return record.waitUntil - now;
    if (std::ssize(record.attempts) < limit_.allowed) return 0;
    // With a first wait of 10 s, the waits run 10, 20, 40, up to the longest allowed.
    const double wait =
        std::min(limit_.longestWaitSeconds, limit_.firstWaitSeconds * std::exp2(record.strikes));
    record.strikes = std::min(record.strikes + 1, 64);
    record.waitUntil = now + wait;
    return wait;
}

void AddressLimiter::count(std::string_view address) {
    if (!address.empty()) records_[addressKey(address)].attempts.push_back(base::now());
}

void AddressLimiter::forgive(std::string_view address) {
    const auto found = records_.find(addressKey(address));
    // Takes back the latest attempt only; strikes and a running wait stay.
    if (found != records_.end() && !found->second.attempts.empty()) found->second.attempts.pop_back();
}

namespace {

[[noreturn]] void refuseFor(std::string_view address, double wait, std::string_view what) {
    logRefusal(address, "429, too many " + std::string(what));
    // Rounded up, so 0.2 s left reads as 1 s and never as 0.
    throw Refusal(Fault::TooMany, "too many " + std::string(what) + "; try again in " +
                                      std::to_string(static_cast<long>(std::ceil(wait))) + " s");
}

}  // namespace

void AddressLimiter::admitOrRefuse(std::string_view address, std::string_view what) {
    if (const double wait = admit(address); wait > 0) refuseFor(address, wait, what);
}

void AddressLimiter::checkOrRefuse(std::string_view address, std::string_view what) {
    if (const double wait = check(address); wait > 0) refuseFor(address, wait, what);
}

/// An address that has attempted nothing for a window, and waits for nothing, starts afresh; so the records
/// stay as many as the addresses of the last few minutes.
void AddressLimiter::forgetQuietAddresses(double now) {
    if (now - lastSweep_ < limit_.windowSeconds) return;
    lastSweep_ = now;
    std::erase_if(records_, [&](const auto& entry) {
        const Record& record = entry.second;
        // Counting the wait's end keeps the strikes for at least a window after it.
        const double lastDeed =
            std::max(record.attempts.empty() ? 0 : record.attempts.back(), record.waitUntil);
        return lastDeed <= now - limit_.windowSeconds;
    });
}

}  // namespace service
