/*
 * Drives an AddressLimiter through attempts at set moments and checks how many seconds it asks an
 * address to wait, 0 meaning go ahead. The limiter is never handed a clock: it follows the
 * ManualClock that a test declares, so time stands still between calls to advance. admit asks and
 * counts in one step, check and count do the two apart, and forgive takes a counted attempt back.
 * admitOrRefuse turns a wait into a thrown Refusal.
 */
#include "service/address_limiter.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "service/address_key.h"
#include "service/refusal.h"

namespace service {
namespace {

constexpr AddressLimit kLimit{
    .allowed = 3, .windowSeconds = 60, .firstWaitSeconds = 5, .longestWaitSeconds = 20};

struct Attempt {
    double after;  ///< Seconds since the attempt before.
    const char* address;
    double wait;
};

TEST(AddressLimiterTest, HoldsBackOnlyTheAddressThatAttemptsTooMuchForLongerEachTime) {
    // Address "a" is told to wait 5 s at 0 s, and 4 s when it asks again at 1 s. At 5, 15 and 35 s
    // the window still holds its first three attempts, so it hears 10, 20 and 20. At 60 s those
    // have left and three more go ahead, but the next refusal starts at 20, not at 5.
    constexpr Attempt kAttempts[] = {
        {0, "a", 0},   {0, "a", 0},   {0, "a", 0}, {0, "a", 5},  // Beyond the limit.
        {0, "b", 0},   {0, "", 0},                               // Others, and the process itself, go ahead.
        {1, "a", 4},                                             // A refused attempt does not count.
        {4, "a", 10},  {10, "a", 20},  // Each wait doubles while the window is full,
        {20, "a", 20},                 // up to the longest.
        {25, "a", 0},  {0, "a", 0},    // The window has let the first three go.
        {0, "a", 0},   {0, "a", 20},  {0, "b", 0}, {0, "b", 0}, {0, "b", 0}, {0, "b", 5},
    };
    base::ManualClock clock;
    AddressLimiter limiter(kLimit);
    for (std::size_t i = 0; i < std::size(kAttempts); ++i) {
        clock.advance(kAttempts[i].after);
        EXPECT_DOUBLE_EQ(limiter.admit(kAttempts[i].address), kAttempts[i].wait) << "attempt " << i;
    }
}

TEST(AddressLimiterTest, AForgivenAttemptIsNotCounted) {
    const base::ManualClock clock;
    AddressLimiter limiter(kLimit);
    // Ten rounds against a limit of 3: if forgive left the attempts counted, the fourth round
    // would be refused.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(limiter.admit("a"), 0) << i;
        limiter.forgive("a");
    }
    // Forgiving an address that has made no attempt must do no harm.
    limiter.forgive("b");
    EXPECT_EQ(limiter.admit("b"), 0);
}

TEST(AddressLimiterTest, ACheckedAttemptCountsOnlyOnceItIsCounted) {
    const base::ManualClock clock;
    AddressLimiter limiter(kLimit);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(limiter.check("a"), 0) << i;
    for (int i = 0; i < kLimit.allowed; ++i) limiter.count("a");
    EXPECT_GT(limiter.check("a"), 0);
    EXPECT_EQ(limiter.check("b"), 0);
}

TEST(AddressLimiterTest, RefusesWithTooManyAndTheWait) {
    const base::ManualClock clock;
    // With none allowed, the very first attempt is refused. Its wait of 2.5 s is told as 3 s in
    // whole seconds.
    AddressLimiter limiter(
        {.allowed = 0, .windowSeconds = 60, .firstWaitSeconds = 2.5, .longestWaitSeconds = 9});
    try {
        limiter.admitOrRefuse("a", "tries");
        FAIL() << "not refused";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.fault, Fault::TooMany);
        EXPECT_STREQ(refusal.what(), "too many tries; try again in 3 s");
    }
}

TEST(AddressLimiterTest, CountsAnIpv6AddressByItsNetworkAndAnIpv4OneWhole) {
    // An IPv4 address written in IPv6 form shares the key of the plain one. Text that is no
    // address, even empty, is its own key.
    const std::pair<const char*, const char*> kKeys[] = {
        {"2001:db8:1:2::5", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:1:2:3", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::5", "2001:db8:1:3::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"192.0.2.7", "192.0.2.7"},
        {"1001", "1001"},
        {"", ""},
    };
    for (const auto& [address, key] : kKeys) EXPECT_EQ(addressKey(address), key) << address;

    const base::ManualClock clock;
    AddressLimiter limiter(kLimit);
    for (int i = 0; i < kLimit.allowed; ++i)
        ASSERT_EQ(limiter.admit("2001:db8:1:2::" + std::to_string(i)), 0);
    EXPECT_GT(limiter.admit("2001:db8:1:2:abcd::1"), 0);
    EXPECT_EQ(limiter.admit("2001:db8:1:3::1"), 0);
}

}  // namespace
}  // namespace service
