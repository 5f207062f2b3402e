#pragma once

#include <sys/resource.h>

namespace service {

/// Every player holds a connection or two, and the usual limit of 1,024 open files is soon reached. Takes
/// all that the system allows this process.
inline void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace service
