/*
 * Writes messages to standard error as finished lines, filtered on the way by a process-wide
 * verbose switch or by a set of the lines already seen. Both filters pass what they let through to
 * `logError`, the one place that writes.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace base {
namespace {

std::atomic<bool> verboseLog{false};

// The line is complete, with its end, before it goes out in a single `fputs`, so lines from
// several threads do not mix.
std::string lineOf(std::string_view tag, std::string_view text) {
    return std::string(tag).append(": ").append(text).append("\n");
}

// `insert` looks and remembers in one step under the lock, so of two threads with the same line
// just one gets true.
bool isFirstTime(const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> written;
    const std::lock_guard lock(mutex);
    return written.insert(line).second;
}

}  // namespace

void logError(std::string_view tag, std::string_view text) {
    std::fputs(lineOf(tag, text).c_str(), stderr);
}

void logErrorOnce(std::string_view tag, std::string_view text) {
    if (isFirstTime(lineOf(tag, text))) logError(tag, text);
}

void logDebug(std::string_view tag, std::string_view text) {
    if (isVerbose()) logError(tag, text);
}

void setVerbose(bool verbose) {
    verboseLog = verbose;
}

bool isVerbose() {
    return verboseLog;
}

}  // namespace base
