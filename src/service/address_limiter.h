#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/limits.h"

namespace service {

/// Counts what each address attempts, on the clock of `base/`, and holds back one that attempts too much.
/// Nobody else is slowed by it. Addresses are counted by their `addressKey`. For one thread at a time.
class AddressLimiter {
public:
    explicit AddressLimiter(AddressLimit limit) : limit_(limit) {}

    /// Counts an attempt of the address, or refuses it. Gives 0 to go ahead, or else the seconds that the
    /// address must still wait; a refused attempt is not counted. An empty address stands for the process
    /// itself, which is never held back.
    double admit(std::string_view address);
    /// The same, but refuses with `Fault::TooMany`, saying that `what` were too many.
    void admitOrRefuse(std::string_view address, std::string_view what);

    /// Whether the address may attempt now, without counting it: 0 to go ahead, or else the seconds that it
    /// must still wait. An attempt beyond the limit starts the wait, as in `admit`.
    double check(std::string_view address);
    /// The same, but refuses with `Fault::TooMany`.
    void checkOrRefuse(std::string_view address, std::string_view what);
    /// Counts an attempt that has been checked, once it is known to count (a wrong password).
    void count(std::string_view address);
    /// Takes back the address's latest attempt, as one that did no harm (a coupon code that was redeemed).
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
