#include "service/refusal_log.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "service/address_key.h"
#include "service/limits.h"

namespace service {

namespace {

/// Whether the address and reason were last logged a `kRefusalLogSeconds` ago or more, or never.
bool isDue(const std::string& key, std::string_view reason) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, double> lastLogged;
    static double lastSweep = 0;

    const double now = base::now();
    const std::scoped_lock lock(mutex);
    // The records stay as many as the refusals of the last minute or two.
    if (now - lastSweep >= kRefusalLogSeconds) {
        lastSweep = now;
        std::erase_if(lastLogged,
                      [&](const auto& entry) { return now - entry.second >= kRefusalLogSeconds; });
    }
    const auto [found, isNew] = lastLogged.try_emplace({key, std::string(reason)}, now);
    if (!isNew && now - found->second < kRefusalLogSeconds) return false;
    found->second = now;
    return true;
}

std::string nameOf(const std::string& key) {
    return key.empty() ? std::string("the process itself") : key;
}

}  // namespace

void logRefusal(std::string_view address, std::string_view reason) {
    const std::string key = addressKey(address);
    if (isDue(key, reason)) base::logError("service", "refused " + nameOf(key) + ": " + std::string(reason));
}

void logConnectionFailure(std::string_view address, std::string_view reason) {
    const std::string key = addressKey(address);
    // Kept apart from the refusals of the same words.
    if (isDue(key, std::string("failed: ") + std::string(reason)))
        base::logError("service", "connection from " + nameOf(key) + " failed: " + std::string(reason));
}

}  // namespace service
