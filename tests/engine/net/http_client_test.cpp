/*
 * Checks the order and timing of HttpClient's requests against the scripted peer from Sandbox,
 * which holds requests until a test answers or fails them. Callbacks run from the main thread's
 * queue, and those made by record() collect the bodies in answers.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include "base/instance.h"
#include "engine/events/main_thread.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HttpClientTest : testing::Test, support::Sandbox {
    HttpClient& client() { return HttpClient::getInstance(); }
    HttpCallback record() {
        return [this](const HttpResponse& response) { answers.push_back(response.body); };
    }

    std::vector<std::string> answers;
};

TEST_F(HttpClientTest, QueuedRequestsGoOneByOneWhileImmediateOnesOvertake) {
    client().send({.url = "/first"}, record());
    client().send({.url = "/second"},
                  [&](const HttpResponse&) { client().send({.url = "/fourth"}, record()); });
    client().send({.url = "/third"}, record());
    client().sendImmediate({.url = "/urgent"}, record());
    // These are /first and /urgent; /second and /third wait their turn in the queue.
    EXPECT_EQ(peer().heldCount(), 2u);

    peer().answer("/urgent", "urgent");
    peer().answer("/first", "first");
    peer().fail("/second");
    // Only /third is out: the failure of /second frees the queue, and the /fourth that its
    // callback sends lines up behind.
    EXPECT_EQ(peer().heldCount(), 1u);
    peer().answer("/third", "third");
    peer().answer("/fourth", "fourth");
    EXPECT_THAT(answers, ElementsAre("urgent", "first", "third", "fourth"));
}

TEST_F(HttpClientTest, ARequestKeepsTheTimeOutsOfTheMomentItWasSent) {
    client().send({.url = "/ahead"}, nullptr);
    client().setConnectTimeout(3);
    client().setReadTimeout(5);
    // Waits behind /ahead and goes out after the change to 120, yet keeps its 5.
    client().send({.url = "/waiting"}, nullptr);
    client().setReadTimeout(120);
    client().sendImmediate({.url = "/later"}, nullptr);
    peer().fail("/ahead");

    EXPECT_EQ(peer().last("/waiting").readTimeout, 5);
    EXPECT_EQ(peer().last("/later").readTimeout, 120);
    EXPECT_EQ(peer().last("/later").connectTimeout, 3);
}

TEST_F(HttpClientTest, EvenAnInstantAnswerWaitsForTheNextFrame) {
    peer().alwaysAnswer("", "again");
    client().sendImmediate({}, [&](const HttpResponse&) { client().sendImmediate({}, record()); });
    EXPECT_EQ(peer().count(), 1u);
    // Runs only what was queued before: the second answer is there at once but waits for the next
    // call. Otherwise a callback that keeps sending could hold up a frame for ever.
    MainThread::getInstance().runPending();
    EXPECT_THAT(answers, IsEmpty());
    MainThread::getInstance().runPending();
    EXPECT_THAT(answers, ElementsAre("again"));
}

TEST_F(HttpClientTest, AnAnswerThatOutlivesItsClientIsDropped) {
    const auto network = std::make_shared<support::ScriptedPeer>();
    {
        HttpClient shortLived;
        shortLived.setTransport(network);
        shortLived.send({}, record());
        shortLived.sendImmediate({}, record());
    }
    network->answer("", "after the client");
    // Now the main thread's queue is gone too, and a late answer must cope with that.
    base::destroyInstances();
    network->answer("", "after the main thread's queue");
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace engine
