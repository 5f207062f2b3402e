#include "base/time_stamp.h"

#include <array>
#include <ctime>

namespace base {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S";

}  // namespace

std::string formatTimeStamp(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm fields{};
    if (!gmtime_r(&moment, &fields)) return {};
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kPattern, &fields)};
}

std::optional<std::int64_t> parseTimeStamp(const std::string& text) {
    std::tm fields{};
    if (strptime(text.c_str(), kPattern, &fields) != text.c_str() + text.size()) return std::nullopt;
    return timegm(&fields);
}

}  // namespace base
