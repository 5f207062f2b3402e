#pragma once

#include <optional>

#include "game/core/utils.h"
#include "game/platform/platform_types.h"

namespace sanvoria {

/// The age group of someone born in that year; nothing for a child, who may not play.
inline std::optional<Audience> audienceOf(int yearOfBirth) {
    constexpr int kYoungestPlayer = 12;
    constexpr int kYoungestAdult = 18;
    const int age = Utils::getAge(yearOfBirth);
    if (age < kYoungestPlayer) return std::nullopt;
    return age < kYoungestAdult ? Audience::TEEN : Audience::ADULT;
}

}  // namespace sanvoria
