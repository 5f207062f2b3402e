#pragma once

#include <optional>

#include "game/core/utils.h"
#include "game/platform/platform_types.h"

namespace sanvoria {

/// The age group of someone born in that year; nothing while the year is unknown (0), nor for a child, who
/// may not play.
inline std::optional<Audience> audienceOf(int yearOfBirth) {
    constexpr int kYoungestPlayer = 12;
    constexpr int kYoungestAdult = 18;
    if (yearOfBirth == 0) return std::nullopt;
    const int age = Utils::getAge(yearOfBirth);
    if (age < kYoungestPlayer) return std::nullopt;
    return age < kYoungestAdult ? Audience::TEEN : Audience::ADULT;
}

/// What the ad service is told while that year of birth is stored: until the age of a player is known, the
/// ads are the minors'.
inline Audience adAudienceOf(int storedYearOfBirth) {
    return audienceOf(storedYearOfBirth).value_or(Audience::TEEN);
}

}  // namespace sanvoria
