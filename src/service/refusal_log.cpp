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

void logRefusal(std::string_view address, std::string_view reason) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, double> lastLogged;
    static double lastSweep = 0;

    const double now = base::now();
    std::string key = addressKey(address);
    {
        const std::scoped_lock lock(mutex);
        // The records stay as many as the refusals of the last minute or two.
        if (now - lastSweep >= kRefusalLogSeconds) {
            lastSweep = now;
            std::erase_if(lastLogged,
                          [&](const auto& entry) { return now - entry.second >= kRefusalLogSeconds; });
        }
        const auto [found, isNew] = lastLogged.try_emplace({key, std::string(reason)}, now);
        if (!isNew && now - found->second < kRefusalLogSeconds) return;
        found->second = now;
    }
    base::logError("service", "refused " + (key.empty() ? std::string("the process itself") : key) + ": " +
                                  std::string(reason));
}

}  // namespace service
