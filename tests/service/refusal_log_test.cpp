/*
 * Checks, with a clock moved by hand and standard error captured, that a refusal is logged once
 * per network and reason until kRefusalLogSeconds have passed. IPv6 callers are grouped by their
 * /64 network, IPv4 callers by the whole address.
 */
#include "service/refusal_log.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/clock.h"
#include "service/limits.h"

namespace service {
namespace {

using testing::ElementsAre;

// A line feed at the very end adds no empty line, so the result can be compared with the exact
// list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(RefusalLog, WritesEachAddressAndReasonOnceAMinute) {
    base::ManualClock clock;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) logRefusal("2001:db8:7:7::1", "429, too many tries");
    logRefusal("2001:db8:7:7::2", "429, too many tries");  // The same network.
    logRefusal("2001:db8:7:7::1", "403, wrong API key");
    logRefusal("198.51.100.77", "429, too many tries");
    // One second short of the limit the repeat is dropped; with one more second it is written,
    // hence the last line appears twice.
    clock.advance(kRefusalLogSeconds - 1);
    logRefusal("198.51.100.77", "429, too many tries");
    clock.advance(1);
    logRefusal("198.51.100.77", "429, too many tries");
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre("service: refused 2001:db8:7:7::/64: 429, too many tries",
                            "service: refused 2001:db8:7:7::/64: 403, wrong API key",
                            "service: refused 198.51.100.77: 429, too many tries",
                            "service: refused 198.51.100.77: 429, too many tries"));
}

}  // namespace
}  // namespace service
