/*
 * Converts between seconds since the epoch and text. Both formatters share one path and differ in
 * the function that splits the moment into fields, for UTC or for local time. Time stamps are
 * written and parsed by the same pattern.
 */
#include "base/time_stamp.h"

#include <array>
#include <ctime>

namespace base {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S";

std::string formatted(std::time_t moment, std::tm* (*split)(const std::time_t*, std::tm*),
                      const char* pattern) {
    std::tm fields{};
    // Fails when the year does not fit the fields; the result is then empty.
    if (!split(&moment, &fields)) return {};
    std::array<char, 64> text{};
    // `strftime` returns 0 when the text does not fit the 64 bytes, which also gives an empty
    // result.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace

std::string formatTimeStamp(std::int64_t seconds) {
    return formatted(seconds, gmtime_r, kPattern);
}

std::string formatLocalTime(std::int64_t seconds, const char* pattern) {
    return formatted(seconds, localtime_r, pattern);
}

std::optional<std::int64_t> parseTimeStamp(const std::string& text) {
    std::tm fields{};
    // `strptime` returns where it stopped, or null on a mismatch. Only a stop at the very end
    // counts, so "2020-01-02 03:04:05Z" is refused.
    if (strptime(text.c_str(), kPattern, &fields) != text.c_str() + text.size()) return std::nullopt;
    // Reads the fields as UTC; `mktime` would take them for local time.
    return timegm(&fields);
}

}  // namespace base
