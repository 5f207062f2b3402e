/*
 * Drives a request by posting results for its event and records the steps it takes. Each failure
 * sends again until the third, which ends the run; a success or a refusal ends it at once. The
 * steps themselves may start the request anew or destroy it, so it must not depend on its own
 * state after calling one.
 */
#include "game/core/retried_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/web_request.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

constexpr std::string_view kEvent = "ON_ANSWER";

TEST(RetriedRequest, EndsAtASuccessARefusalOrTheThirdFailure) {
    const support::Sandbox sandbox;
    const std::pair<std::vector<int>, const char*> runs[] = {
        {{0, 0, 1}, "send send send done"},
        {{0, 3}, "send send refused 3"},
        {{0, 0, 0}, "send send send failed"},
    };
    // One object serves all the runs, so start() must count failures from zero: the third run
    // still sends three times.
    RetriedRequest request;
    for (const auto& [results, expected] : runs) {
        std::string steps;
        request.start(kEvent, {.send = [&] { steps += "send "; },
                               .done = [&] { steps += "done"; },
                               .refused = [&](int result) { steps += "refused " + std::to_string(result); },
                               .failed = [&] { steps += "failed"; }});
        for (const int result : results) postResult(kEvent, result);
        // Arrives after the run has ended and must add no step.
        postResult(kEvent, kSucceeded);
        EXPECT_EQ(steps, expected);
    }
}

TEST(RetriedRequest, MayBeStartedAgainAndDestroyedByItsOwnSteps) {
    const support::Sandbox sandbox;
    auto request = std::make_unique<RetriedRequest>();
    int sent = 0;
    const RetriedRequest::Steps second{.send = [&] { ++sent; }, .done = [&] { request.reset(); }};
    request->start(kEvent, {.send = [] {}, .done = [&] { request->start(kEvent, second); }});

    postResult(kEvent, kSucceeded);
    ASSERT_TRUE(request && request->isRunning());
    // The failure makes the second run send again, the success destroys the request from within
    // its own step, and the last failure finds nobody listening. Hence two sends: one at the
    // start, one after the failure.
    for (const int result : {kFailed, kSucceeded, kFailed}) postResult(kEvent, result);
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(sent, 2);
}

}  // namespace
}  // namespace sanvoria
