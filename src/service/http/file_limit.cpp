#include "service/http/file_limit.h"

#include <sys/resource.h>

#include <fstream>

namespace service {
namespace {

/// What the kernel allows any process, which an unlimited hard limit stands for.
rlim_t systemLimit() {
    rlim_t most = 0;
    std::ifstream("/proc/sys/fs/nr_open") >> most;
    return most;
}

}  // namespace

std::size_t raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? systemLimit() : limit.rlim_max;
    if (wanted > limit.rlim_cur) {
        const rlimit raised{wanted, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit.rlim_cur = wanted;
    }
    return limit.rlim_cur;
}

}  // namespace service
