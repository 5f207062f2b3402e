/*
 * Tests the Socket.IO client against a WebSocket server whose handler plays the other side of the
 * conversation packet by packet. The fixture is the client's delegate: its calls end up in hear,
 * which notes them in heard and, at lastCall, destroys the client. listenTo waits for that moment
 * and returns what was heard.
 */
#include "engine/net/socket_io_client.h"

#include <gmock/gmock.h>

#include <future>

#include "support/await.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using Channel = LoopbackServer::Channel;
using Texts = std::vector<std::string>;

// Type 0 opens the connection and gives the ping times in milliseconds; the 40 of kWelcome then
// accepts the client into the default namespace.
constexpr std::string_view kOpening = R"(0{"sid":"a","pingInterval":25000,"pingTimeout":20000})";
constexpr std::string_view kWelcome = R"(40{"sid":"b"})";

struct SocketIoClientTest : testing::Test, support::Sandbox, SocketIoDelegate {
    void onConnect(SocketIoClient&) override { hear("accepted"); }
    void onMessage(SocketIoClient&, const std::string& data) override { hear("message " + data); }
    void onError(SocketIoClient&, const std::string&) override { hear("error"); }
    void onClose(SocketIoClient&) override { hear("closed"); }
    void fireEventToScript(SocketIoClient&, const std::string& name, const std::string& data) override {
        hear(name + ':' + data);
    }

    /// Destroys the client from inside its own call, as its owner may.
    void hear(const std::string& call) {
        heard.push_back(call);
        if (call == lastCall) client.reset();
    }

    // Counts on connect making no call before it returns: a close from inside it would reset
    // client too early, and await would then wait for a client that stays. The extra runPending
    // brings out calls that come after the end.
    Texts listenTo(const std::string& url) {
        client = SocketIoClient::connect(url, *this);
        EXPECT_TRUE(support::await([&] { return !client; }));
        MainThread::getInstance().runPending();
        return std::exchange(heard, {});
    }

    static void open(const Channel& channel, std::string_view opening = kOpening) {
        channel.send(opening);
        EXPECT_EQ(channel.receive(), "40");
    }

    std::string lastCall = "closed";
    Texts heard;
    std::unique_ptr<SocketIoClient> client;
};

TEST_F(SocketIoClientTest, AnswersPingsWithoutTheMainThreadThenEmitsAndTakesLeave) {
    std::promise<void> ponged;
    std::promise<Texts> received;
    const LoopbackServer server([&](const Channel& channel) {
        EXPECT_EQ(channel.target, "/socket.io/?EIO=4&transport=websocket");
        open(channel);
        channel.send(kWelcome);
        channel.send("2");
        EXPECT_EQ(channel.receive(), "3");
        ponged.set_value();
        Texts texts;
        while (const auto text = channel.receive()) texts.push_back(*text);
        received.set_value(texts);
    });

    client = SocketIoClient::connect(server.url(), *this);
    // Emitted before the server has accepted, so it is held back. The main thread stays blocked
    // until the pong is out, which is why the server reads "3" before this event.
    client->emit("subscribe", "room-12");
    ponged.get_future().wait();
    ASSERT_TRUE(support::await([&] { return heard.size() == 2; }));
    client->emit("say", "\"你好\"");
    // Takes leave with 41 after the events already emitted; onClose is not called for it.
    client.reset();

    EXPECT_THAT(received.get_future().get(),
                ElementsAre(R"(42["subscribe","room-12"])", R"(42["say","\"你好\""])", "41"));
    MainThread::getInstance().runPending();
    EXPECT_THAT(heard, ElementsAre("accepted", "connect:"));
}

TEST_F(SocketIoClientTest, ReportsWhatTheServerSends) {
    // In the first case a lone string argument arrives bare but a number as the whole array, the
    // acknowledgement number 7 after 42 is dropped, and "message" reaches onMessage as well. In
    // the second, malformed or foreign packets are ignored until 1 closes the connection. In the
    // last, a server that hangs up without 41 causes an error before the close.
    const struct {
        Texts packets;
        Texts heard;
    } cases[] = {
        {{"40", R"(42["news","hi"])", R"(42["message","m"])", R"(427["n",1])", "41"},
         {"accepted", "connect:", "news:hi", "message m", "message:m", R"(n:["n",1])", "closed"}},
        {{"", "4", "42", "42[", "42[]", "42[1]", "42{}", R"(42/other,["a"])", "9", "1"}, {"closed"}},
        {{R"(44{"message":"no"})"}, {"error", "closed"}},
        {{"40"}, {"accepted", "connect:", "error", "closed"}},
    };
    for (const auto& test : cases) {
        const LoopbackServer server([&](const Channel& channel) {
            open(channel);
            for (const std::string& packet : test.packets) channel.send(packet);
        });
        EXPECT_EQ(listenTo(server.url()), test.heard);
    }
}

TEST_F(SocketIoClientTest, GivesUpOnAServerThatStopsPinging) {
    const LoopbackServer server([](const Channel& channel) {
        // After 5 + 5 milliseconds without a ping the server counts as gone.
        channel.send(R"(0{"pingInterval":5,"pingTimeout":5})");
        while (channel.receive()) continue;
    });
    EXPECT_THAT(listenTo(server.url()), ElementsAre("error", "closed"));
}

TEST_F(SocketIoClientTest, WhatIsNoSocketIoServerGivesAnErrorAndACloseOnce) {
    const LoopbackServer web([](const LoopbackServer::Request&) { return LoopbackServer::Reply{404}; });
    for (const std::string& url :
         Texts{"", "ws://", "ws://:80", "ws://127.0.0.1:1", "ws" + web.url().substr(4)}) {
        EXPECT_THAT(listenTo(url), ElementsAre("error", "closed")) << url;
    }
}

TEST_F(SocketIoClientTest, TheDelegateHearsNothingOnceItHasDestroyedTheClient) {
    const LoopbackServer server([](const Channel& channel) {
        open(channel);
        channel.send(kWelcome);
    });
    // The same welcome would next bring "connect:", which must not reach the delegate once the
    // client is destroyed.
    lastCall = "accepted";
    EXPECT_THAT(listenTo(server.url()), ElementsAre("accepted"));
}

}  // namespace
}  // namespace engine
