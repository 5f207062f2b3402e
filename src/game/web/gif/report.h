#pragma once

#include <string_view>

#include "base/diagnostics.h"
#include "base/format.h"
#include "base/log.h"

namespace sanvoria::gif {

/// Writes one diagnostic line of the conversion to standard error.
void report(std::string_view pattern, const auto&... arguments) {
    if (base::Diagnostics::enabled()) base::logError("GIF conversion", base::format(pattern, arguments...));
}

}  // namespace sanvoria::gif
