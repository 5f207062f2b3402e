/*
 * Sends WebRequests inside a sandbox whose scripted peer keeps what was asked and lets a test
 * decide when and how it is answered. The tests cover address and headers, the queue that
 * leaderboard requests share, which answers reach a reader, and results posted on the event bus.
 * Hosts and token come from singletons, so a test sets them before it builds the request.
 */
#include "game/core/web_request.h"

#include <gmock/gmock.h>

#include "engine/events/event_bus.h"
#include "game/core/service_addresses.h"
#include "game/core/session.h"
#include "support/event_log.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using testing::ElementsAre;

constexpr const char* kJsonHeader = "Content-Type: application/json; charset=utf-8";

class WebRequestTest : public testing::Test {
protected:
    support::Sandbox sandbox;
    // Has to follow the sandbox it is taken from, as members are initialised in declaration order.
    support::ScriptedPeer& peer = sandbox.peer();
};

TEST_F(WebRequestTest, OnlyTheGameServiceSeesTheToken) {
    ServiceAddresses::getInstance() = {.gameHost = "game.test:1", .leaderboardHost = "scores.test"};
    WebRequest::toGameService("log-in").send();
    EXPECT_THAT(peer.last().headers, ElementsAre(kJsonHeader, "Authorization: Bearer "));

    Session::getInstance().token = "abc";
    WebRequest::toGameService("users/5").send();
    EXPECT_EQ(peer.last().url, "https://game.test:1/api/v1/users/5");
    EXPECT_EQ(peer.last().method, engine::HttpMethod::Post);
    EXPECT_THAT(peer.last().headers, ElementsAre(kJsonHeader, "Authorization: Bearer abc"));

    WebRequest::toLeaderboardService("score", "{}").send();
    EXPECT_EQ(peer.last().url, "https://scores.test/api/v1/score");
    EXPECT_EQ(peer.last().method, engine::HttpMethod::Post);
    EXPECT_THAT(peer.last().headers, ElementsAre(kJsonHeader));
}

TEST_F(WebRequestTest, OnlyLeaderboardRequestsWaitForEachOther) {
    WebRequest::toLeaderboardService("first", "").send();
    WebRequest::toLeaderboardService("second", "").send();
    WebRequest::toGameService("third").send();
    EXPECT_EQ(peer.count("second"), 0u);
    EXPECT_EQ(peer.count("third"), 1u);

    // A failure frees the queue just as an answer would, so one lost request does not block the
    // next.
    peer.fail("first");
    EXPECT_EQ(peer.count("second"), 1u);
}

TEST_F(WebRequestTest, ReadsOnlyAWholeAnswerWithStatus200) {
    const support::EventLog log;
    std::vector<std::string> read;
    for (const auto& response : {support::reply("good"), support::reply("bad"), support::reply("good", 201),
                                 engine::HttpResponse{false, 200, "good", "Cut off"}, support::noReply()}) {
        WebRequest::toGameService("path").sendAndAnnounce("DONE", [&read](const std::string& body) {
            read.push_back(body);
            return body == "good";
        });
        peer.respond("path", response);
    }
    EXPECT_THAT(read, ElementsAre("good", "bad"));
    // Five results but two readings: "good" with 200 gives 1, and "bad" gives 0 because the reader
    // returned false. The 201, the answer cut off despite its 200 and the missing reply give 0
    // without the reader being called.
    EXPECT_THAT(log.results("DONE"), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(WebRequestTest, AnAnswerThatOutlivesTheGameReachesNothing) {
    WebRequest::toGameService("slow").send([](const WebAnswer&) { ADD_FAILURE(); });
    // The request is still pending here, so a callback that outlived the singletons would run into
    // ADD_FAILURE.
    base::destroyInstances();
    peer.answer("slow", "{}");
}

TEST_F(WebRequestTest, AResultPostedByAListenerLeavesTheOuterOneIntact) {
    std::vector<int> seen;
    const auto listening =
        engine::EventBus::getInstance().listen("DONE", [&seen](const engine::Event& event) {
            // Only a success posts again, which ends the recursion after one level. The word is
            // read after the nested post, so 7 is noted before 70,000; a shared payload would show
            // 7 twice.
            if (event.result() == kSucceeded) postResult("DONE", kFailed, 7);
            seen.push_back(event.word(1));
        });
    postResult("DONE", kSucceeded, 70'000);
    EXPECT_THAT(seen, ElementsAre(7, 70'000));
}

}  // namespace
}  // namespace sanvoria
