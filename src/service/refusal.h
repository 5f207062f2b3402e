#pragma once

#include <stdexcept>

namespace service {

/// Why a request is turned down, numbered as the status that its answer carries.
enum class Fault {
    Malformed = 400,
    Unauthorised = 401,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    Conflict = 409,
    TooLarge = 413,
    Invalid = 422,
    TooMany = 429,
    Unavailable = 503,  ///< Not for now, and maybe never: the service has run out of something.
};

/// Thrown, before anything has changed, at a request that cannot be granted. The caller reads the reason.
class Refusal : public std::runtime_error {
public:
    Refusal(Fault fault, const std::string& reason) : runtime_error(reason), fault(fault) {}

    Fault fault;
};

inline void require(bool condition, Fault fault, const char* reason) {
    if (!condition) throw Refusal(fault, reason);
}

}  // namespace service
