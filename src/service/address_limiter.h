#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/limits.h"

namespace service {

/// Counts what each address attempts, on the clock of `base/`, and holds back one that attempts too much.
/// Nobody else is slowed by it. For one thread at a time.
class AddressLimiter {
public:
    explicit AddressLimiter(AddressLimit limit) : limit_(limit) {}

    /// Counts an attempt of the address, or refuses it. Gives 0 to go ahead, or else the seconds that the
    /// address must still wait; a refused attempt is not counted. An empty address stands for the process
    /// itself, which is never held back.
    double admit(std::string_view address);
    /// The same, but refuses with `Fault::TooMany`, saying that `what` were too many.
    void admitOrRefuse(std::string_view address, std::string_view what);

    /// Takes back the address's latest attempt, as one that did no harm (a log-in with the right password).
    void forgive(std::string_view address);

private:
    struct Record {
        std::deque<double> attempts;  ///< Within the window, oldest first.
        double waitUntil = 0;
        int strikes = 0;  ///< Attempts beyond the limit since the address was last quiet.
    };

    void forgetQuietAddresses(double now);

    AddressLimit limit_;
    std::unordered_map<std::string, Record> records_;
    double lastSweep_ = 0;
};

}  // namespace service
