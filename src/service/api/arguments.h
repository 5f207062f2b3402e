#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace service {

/// The least and the most that is accepted: a number's value, or a text's bytes.
struct Bounds {
    std::int64_t least;
    std::int64_t most;
};

inline constexpr Bounds kAnyInt32{std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};

/// The members of a request's body. Each reader refuses one that is missing, of another type or out of
/// bounds.
class Arguments {
public:
    /// Refuses a body that is neither empty nor a JSON object.
    explicit Arguments(std::string_view body);

    bool has(std::string_view name) const { return body_[name].exists(); }
    bool flag(std::string_view name) const;
    std::int64_t int64(std::string_view name, Bounds bounds) const;
    std::int32_t int32(std::string_view name, Bounds bounds = kAnyInt32) const;
    std::vector<std::int32_t> int32s(std::string_view name, Bounds bounds = kAnyInt32) const;
    /// Valid UTF-8 without a zero byte.
    std::string text(std::string_view name, Bounds bytes) const;

private:
    base::JsonDocument body_;
};

}  // namespace service
