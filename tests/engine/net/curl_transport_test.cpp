/*
 * Runs the real transport against small HTTP and HTTPS servers on this machine. A test sends a
 * request through the shared HttpClient, mostly with fetch, which waits for the answer; serve
 * picks the reply by target, echoing what arrived or redirecting as the request itself asks. The
 * servers count their connections, which shows whether these are reused and whether a refused
 * request got as far as the network.
 */
#include "engine/net/curl_transport.h"

#include <gmock/gmock.h>

#include <future>

#include "base/files.h"
#include "engine/net/http_client.h"
#include "service/http/certificate.h"
#include "support/await.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::LoopbackServer;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

struct CurlTransportTest : testing::Test, support::Sandbox {
    // Without the scripted peer from Sandbox the client uses real connections.
    CurlTransportTest() { client().setTransport(nullptr); }

    HttpClient& client() { return HttpClient::getInstance(); }

    // Takes the request by value because headers[...] adds an empty entry for an absent header;
    // that is why a request without Authorization echoes as "GET||".
    std::optional<Reply> serve(LoopbackServer::Request request) {
        if (request.target == "/echo") {
            return Reply{.body =
                             request.method + '|' + request.headers["Authorization"] + '|' + request.body};
        }
        if (request.target == "/redirect") return Reply{302, "", {{"Location", request.headers["Where"]}}};
        // Each hop strips one "/to/" and sends the client to the rest, so targets can be nested
        // into chains: the address after the first "/to/" may itself have a target that starts
        // with "/to/".
        if (request.target.starts_with("/to/"))
            return Reply{307, "", {{"Location", request.target.substr(4)}}};
        if (request.target == "/bytes") return Reply{.body = std::string(std::stoul(request.body), 'x')};
        if (request.target != "/long-poll") return Reply{404, "no such page"};
        // A promise can be set only once, so a test may ask for /long-poll once. Returning nothing
        // leaves the request unanswered.
        pollArrived.set_value();
        return std::nullopt;
    }

    // Turns the callback into a return value by waiting until it has run. If no answer comes, the
    // expectation fails and a default response is returned.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client().sendImmediate(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(support::await([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    }

    HttpResponse fetchRedirectedTo(const std::string& url) {
        return fetch({.url = server.url("/redirect"), .headers = {"Where: " + url, "Authorization: secret"}});
    }

    // Declared before server, so it is still there while the server can set it.
    std::promise<void> pollArrived;
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return serve(request); }};
};

TEST_F(CurlTransportTest, CarriesRequestsAndAnswersOverOneConnection) {
    const auto posted = fetch({HttpMethod::Post, server.url("/echo"), {"Authorization: Bearer 7"}, "a\0b"s});
    EXPECT_TRUE(posted.isOk());
    EXPECT_EQ(posted.body, "POST|Bearer 7|a\0b"s);
    // No header or body may linger from the request before on the reused connection.
    EXPECT_EQ(fetch({HttpMethod::Post, server.url("/echo")}).body, "POST||");
    EXPECT_EQ(fetch({HttpMethod::Get, server.url("/echo")}).body, "GET||");

    const auto refused = fetch({.url = server.url("/elsewhere")});
    EXPECT_TRUE(refused.succeeded);
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.body, "no such page");
    EXPECT_EQ(server.connections(), 1u);
}

TEST_F(CurlTransportTest, ABurstOfRequestsSharesAFewConnectionsToItsHost) {
    constexpr int kBurst = 40;
    int ok = 0;
    int answered = 0;
    for (int request = 0; request < kBurst; ++request) {
        client().sendImmediate({.url = server.url("/echo")}, [&](const HttpResponse& response) {
            ++answered;
            if (response.isOk()) ++ok;
        });
    }
    EXPECT_TRUE(support::await([&] { return answered == kBurst; }));
    EXPECT_EQ(ok, kBurst);
    EXPECT_LE(server.connections(), static_cast<std::size_t>(kMostConnectionsPerHost));
}

TEST_F(CurlTransportTest, FollowsARedirectWithoutHandingTheTokenToAnotherServer) {
    const LoopbackServer other([this](const LoopbackServer::Request& request) { return serve(request); });
    EXPECT_EQ(fetchRedirectedTo("/echo").body, "GET|secret|");
    EXPECT_EQ(fetchRedirectedTo(other.url("/echo")).body, "GET||");
    // The client repeats its Where header after the redirect, so each answer leads back to the
    // same target until the client gives up.
    EXPECT_FALSE(fetchRedirectedTo("/redirect").succeeded) << "a circle";
}

TEST_F(CurlTransportTest, SpeaksNothingButHttpAlsoAfterARedirect) {
    // The file exists, so a file URL would succeed if the scheme were let through.
    ASSERT_TRUE(base::writeFileAtomically(path() + "private", "password"));
    const LoopbackServer other([](const LoopbackServer::Request&) { return Reply(); });
    client().setReadTimeout(5);
    // substr(4) cuts off "http" and keeps the rest, which gives the address of a live server
    // another scheme.
    for (const std::string& url : {"file://" + path() + "private", "ftp" + other.url("/").substr(4),
                                   "gopher" + other.url("/").substr(4)}) {
        EXPECT_FALSE(fetch({.url = url}).succeeded) << url;
        EXPECT_FALSE(fetchRedirectedTo(url).succeeded) << url;
    }
    EXPECT_EQ(other.connections(), 0u);
}

TEST_F(CurlTransportTest, TrustsOnlyTheCertificateItWasToldToTrust) {
    const base::TemporaryFolder otherFolder;
    const auto own = service::provideCertificate(path(), "");
    const auto strangers = service::provideCertificate(otherFolder.path(), "");
    const LoopbackServer secure([](const LoopbackServer::Request&) { return Reply(); }, own.certificate,
                                own.privateKey);

    EXPECT_THAT(fetch({.url = secure.url()}).error, HasSubstr("certificate"));
    client().trustCertificate(own.certificate);
    EXPECT_TRUE(fetch({.url = secure.url()}).isOk());
    // Trusting another certificate replaces the first, and a connection opened under the old trust
    // must not be used again.
    client().trustCertificate(strangers.certificate);
    EXPECT_THAT(fetch({.url = secure.url()}).error, HasSubstr("certificate"));
}

TEST_F(CurlTransportTest, NoRedirectLeavesHttpsForHttp) {
    const auto own = service::provideCertificate(path(), "");
    const LoopbackServer secure([this](const LoopbackServer::Request& request) { return serve(request); },
                                own.certificate, own.privateKey);
    const LoopbackServer cleartext([](const LoopbackServer::Request&) { return Reply(); });
    client().trustCertificate(own.certificate);
    const std::string plain = cleartext.url("/");
    // Shows that https and the redirects work at all, without which the refusals below would prove
    // nothing.
    ASSERT_EQ(fetch({.url = server.url("/to/" + secure.url("/echo"))}).body, "GET||") << "upwards is fine";

    // The rule holds at each hop: the chains go https to http, https to https to http, and http to
    // https to http.
    for (const std::string& url :
         {secure.url("/to/" + plain), secure.url("/to/" + secure.url("/to/" + plain)),
          server.url("/to/" + secure.url("/to/" + plain))}) {
        const auto answer = fetch({.url = url});
        EXPECT_FALSE(answer.succeeded) << url;
        EXPECT_THAT(answer.error, HasSubstr("https")) << url;
    }
    EXPECT_EQ(cleartext.connections(), 0u);
}

TEST_F(CurlTransportTest, RefusesAHeaderThatWouldSmuggleAnother) {
    // Sent as it stands, the value would end its line and start a second header; it has to fail
    // before a connection is opened.
    EXPECT_FALSE(fetch({.url = server.url("/echo"), .headers = {"Authorization: a\r\nEvil: b"}}).succeeded);
    EXPECT_EQ(server.connections(), 0u);
}

TEST_F(CurlTransportTest, LimitsTheLengthOfAnAnswer) {
    const auto fetchBytes = [&](std::size_t count) {
        return fetch({HttpMethod::Post, server.url("/bytes"), {}, std::to_string(count)});
    };
    EXPECT_EQ(fetchBytes(kMostHttpBodyBytes).body.size(), kMostHttpBodyBytes);
    const auto tooLong = fetchBytes(kMostHttpBodyBytes + 1);
    EXPECT_FALSE(tooLong.succeeded);
    EXPECT_THAT(tooLong.error, HasSubstr("too long"));
}

TEST_F(CurlTransportTest, AnUnreachableServiceIsLoggedOnceWithoutTheRestOfItsAddress) {
    testing::internal::CaptureStderr();
    const auto response = fetch({.url = "http://127.0.0.77:1/a?token=secret"});
    fetch({.url = "http://127.0.0.77:1/b"});
    // Two failures for one host give one line, which names the host but not the port, path or
    // query.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "http: request to \"127.0.0.77\" failed: " + response.error + "\n");
    EXPECT_FALSE(response.succeeded);
    EXPECT_THAT(response.error, HasSubstr("connect"));
}

TEST_F(CurlTransportTest, ASilentServerRunsIntoTheReadTimeOut) {
    client().setReadTimeout(0.02);
    EXPECT_THAT(fetch({.url = server.url("/long-poll")}).error, HasSubstr("Timeout"));
}

TEST_F(CurlTransportTest, ALongPollHoldsUpNeitherOtherRequestsNorQuitting) {
    // With a day's time-out the poll cannot end by itself during the test, so restart has to break
    // it off. Its callback must stay silent even when the queue runs afterwards.
    client().setReadTimeout(86'400);
    client().sendImmediate({.url = server.url("/long-poll")}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server holds the poll, so that the next request really runs beside it.
    pollArrived.get_future().wait();
    EXPECT_TRUE(fetch({.url = server.url("/echo")}).isOk());
    restart();
    MainThread::getInstance().runPending();
}

}  // namespace
}  // namespace engine
