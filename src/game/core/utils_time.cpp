/*
 * Converts between time stamps, seconds and clock text, and works out ages from the current year.
 */
#include <ctime>

#include "base/clock.h"
#include "base/format.h"
#include "base/time_stamp.h"
#include "game/core/utils.h"

namespace sanvoria {

std::int64_t Utils::parseGmtTime(const std::string& text) {
    // Text that cannot be parsed gives 0, the same as the epoch itself.
    return base::parseTimeStamp(text).value_or(0);
}

std::string Utils::stringFromGmtTime(std::int64_t seconds) {
    return base::formatTimeStamp(seconds);
}

std::string Utils::timeStringFromSeconds(int seconds) {
    // Hours do not wrap at a day: 90,061 seconds are "25:01:01".
    return base::format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int Utils::getCurrentYear() {
    const auto moment = static_cast<std::time_t>(base::now());
    std::tm local{};
    // Uses the device's time zone, so the year changes at local midnight.
    localtime_r(&moment, &local);
    return 1900 + local.tm_year;
}

int Utils::getAge(int yearOfBirth) {
    // Assumes that this year's birthday is still to come, which gives the lowest possible age:
    // born in 2000, one counts as 23 throughout 2024.
    return substractTwoWithMinMax(getCurrentYear() - 1, yearOfBirth);
}

}  // namespace sanvoria
