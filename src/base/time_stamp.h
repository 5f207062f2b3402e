#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace base {

/// Seconds since the epoch as the web services write them: "2020-01-02 03:04:05", in UTC.
std::string formatTimeStamp(std::int64_t seconds);

/// The moment in the user's time zone, by a `strftime` pattern.
std::string formatLocalTime(std::int64_t seconds, const char* pattern);

/// Nothing unless the whole text is such a time stamp.
std::optional<std::int64_t> parseTimeStamp(const std::string& text);

}  // namespace base
