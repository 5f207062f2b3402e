/*
 * Runs the server over real sockets, partly inside the test process and partly as a separate
 * program that can be killed. The tests cover certificates, TLS sessions, limits on connections,
 * held polls, start-up errors and what outlives a stop. The in-process server takes its time from
 * the sandbox's clock, which moves when a test advances it, while sockets work in real time; hence
 * the waits and repeated visits. Port 0, the program's setting, lets the system choose, so callers
 * read the port from the address that the server reports.
 */
#include "service/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "service/http/certificate.h"
#include "service/http/file_limit.h"
#include "support/await.h"
#include "support/https_caller.h"
#include "support/program.h"
#include "support/remote_player.h"
#include "support/sandbox.h"
#include "support/tls_client.h"

namespace service {
namespace {

using base::JsonObject;
using support::HttpsCaller;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads what follows the last colon. Without a colon, rfind gives npos, npos + 1 wraps to 0 and
// the whole text is taken as the port.
std::uint16_t portOf(const std::string& address) {
    return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

/// Sends the bytes over a plain socket from that loopback address, and returns once the server has hung up.
void sendAndAwaitClose(const Server& server, std::string_view bytes, std::uint32_t from = INADDR_LOOPBACK) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Source port 0 leaves the choice to the system; just the address matters, as the server
    // counts and logs by it.
    const sockaddr_in source{AF_INET, 0, {htonl(from)}, {}};
    const sockaddr_in address{AF_INET, htons(portOf(server.address())), {htonl(INADDR_LOOPBACK)}, {}};
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may have hung up already. Without MSG_NOSIGNAL, writing then would raise SIGPIPE
    // and end the test process.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    // Ends at the end of the stream or at an error, so a reset counts as a hang-up too.
    for (char byte = 0; read(socket, &byte, 1) == 1;) answer += byte;
    close(socket);
    EXPECT_THAT(answer, testing::Not(HasSubstr("HTTP/")));
}

/// A socket from that loopback address, connected to the server, which says nothing.
class SilentConnection {
public:
    // A constructor cannot use the ASSERT macros, which return from the function, so the outcome
    // is kept for connected() and the caller asserts it.
    SilentConnection(const Server& server, std::uint32_t from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        const sockaddr_in target{AF_INET, htons(portOf(server.address())), {htonl(INADDR_LOOPBACK)}};
        connected_ = bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                     connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    }
    ~SilentConnection() { close(socket_); }
    // A growing vector moves its elements. The source is left with -1, so that its destructor does
    // not close the descriptor that the new object now owns.
    SilentConnection(SilentConnection&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}

    bool connected() const { return connected_; }
    /// Whether the server hangs up, rather than letting the socket be for a long while.
    bool isClosed() const {
        // Bounds the wait in real time. When it runs out, read returns -1 with EAGAIN and the
        // connection counts as still open.
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char byte = 0;
        ssize_t got = 0;
        // Skips whatever the server sends before it closes, such as a TLS alert.
        while ((got = read(socket_, &byte, 1)) > 0) {
        }
        return got == 0 || errno == ECONNRESET;
    }

private:
    int socket_;
    bool connected_ = false;
};

/// One request over TLS, which takes the tickets too.
struct TlsVisit {
    // The client is a local, so it is gone when the constructor returns and what the tests look at
    // has been copied into the fields.
    TlsVisit(const Server& server, SSL_SESSION* resumed, std::uint32_t from = INADDR_LOOPBACK) {
        support::TlsClient client(portOf(server.address()), resumed, from);
        // Comes before the session is fetched: under TLS 1.3 the tickets arrive after the
        // handshake, and a session taken earlier could not be resumed.
        answered = client.ask("bags").starts_with("HTTP/1.1");
        group = SSL_get_negotiated_group(client.tls());
        wasResumed = SSL_session_reused(client.tls()) == 1;
        // SSL_get1_session adds a reference, which keeps the session alive after the client has
        // gone; the destructor gives it back.
        session = SSL_get1_session(client.tls());
    }
    ~TlsVisit() { SSL_SESSION_free(session); }

    bool answered = false;
    int group = 0;
    bool wasResumed = false;
    SSL_SESSION* session = nullptr;
};

/// `sanvoria-service` as a process of its own.
struct Program : support::Program {
    explicit Program(const std::string& dataFolder)
        : support::Program("sanvoria-service", {"--data-dir", dataFolder, "--port", "0"}) {}

    std::string address() const { return readyLine.substr(readyLine.rfind('/') + 1); }

    // Initialised after the base class, so the process has been started by the time its output is
    // awaited. Once a Program is built, the service has announced its address.
    std::string readyLine = awaitLine("https://");
};

class ServerTest : public testing::Test {
protected:
    support::Sandbox sandbox;
    // Needs the sandbox's path, so sandbox has to be declared above it.
    ServerOptions options{.dataFolder = sandbox.path() + "data", .hashCost = support::kCheapHashing};
};

TEST_F(ServerTest, HoldsALongPollOverHttpsWhileItAnswersOthers) {
    const Server server(options);
    HttpsCaller caller(server.address(), server.certificatePath());
    ASSERT_TRUE(caller.join());
    const auto found = caller.post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", 0));
    const JsonObject table = JsonObject().add("game_id", found["game_id"].asInt());
    ASSERT_EQ(caller.post("chinese-poker-games/sit", JsonObject(table).add("position", 1)).status, 200);

    std::optional<Phase> polled;
    // Sends a poll that names the phase already known, so that the server holds it, and then shows
    // that another request from the same caller is answered meanwhile.
    const auto poll = [&](Phase known) {
        caller.send("chinese-poker-games/get", JsonObject(table).add("state", known).add("timeout", 27),
                    [&](const auto& answer) { polled = static_cast<Phase>(answer["state"].asInt()); });
        EXPECT_EQ(caller.post("chinese-poker-games/get-time").status, 200);
    };
    poll(Phase::SHUFFLE);
    EXPECT_FALSE(polled);
    // One second ends the shuffle. The change of phase, not the 27-second time-out, is what
    // answers the poll.
    sandbox.clock().advance(1);
    ASSERT_TRUE(support::await([&] { return polled.has_value(); }));
    EXPECT_EQ(polled, Phase::WAIT_BET);

    poll(Phase::WAIT_BET);  // Still held when the server stops, as is a password in the hasher's queue.
    caller.send("sign-up", support::signUpBody("Late"), [](const auto&) {});
}

TEST_F(ServerTest, ItsCertificateFitsItsNamesAndMayBeTheOperators) {
    const auto statusAt = [](const std::string& host, const Server& server, const std::string& trusted) {
        return HttpsCaller(host + ':' + std::to_string(portOf(server.address())), trusted)
            .post("bags")
            .status;
    };
    options.listenAddress = options.hostName = "127.0.0.2";
    const Server named(options);
    // 401 is the good outcome: the certificate was accepted and the request reached the service,
    // which refused it for want of a log-in.
    EXPECT_EQ(HttpsCaller(named.address(), named.certificatePath()).post("bags").status, 401);

    const std::string ownFolder = sandbox.path() + "operator";
    std::filesystem::create_directory(ownFolder);
    const std::string own = provideCertificate(ownFolder, "poker.example").certificate;
    // Kept to show that a certificate found in the data folder is used as it is and not written
    // anew.
    const auto before = base::readFile(own);
    const Server supplied({.dataFolder = ownFolder});
    EXPECT_EQ(base::readFile(supplied.certificatePath()), before);
    EXPECT_EQ(statusAt("localhost", supplied, own), 401);
    EXPECT_EQ(statusAt("127.0.0.1", supplied, own), 401);
    // Trusting another server's certificate gives status 0, no answer at all. This shows that the
    // caller does check, and that the 401s above mean something.
    EXPECT_EQ(statusAt("127.0.0.1", supplied, named.certificatePath()), 0);
}

TEST_F(ServerTest, RefusesAnOversizedBodyAndServesOn) {
    const Server server(options);
    HttpsCaller caller(server.address(), server.certificatePath());
    // The name alone has 17,000 characters. The same caller signs up afterwards, which shows that
    // the refusal harms neither the caller nor the server.
    const auto answer = caller.post("sign-up", JsonObject().add("name", std::string(17'000, 'x')));
    EXPECT_EQ(answer.status, 413);
    EXPECT_TRUE(answer["error"].isString());
    EXPECT_TRUE(caller.join());
}

TEST_F(ServerTest, HangsUpOnPlainHttpAndOnSilence) {
    options.greetingSeconds = 0;  // The sandbox's clock stands still.
    const Server server(options);
    sendAndAwaitClose(server, "POST /api/v1/log-in HTTP/1.1\r\n\r\n");
    sendAndAwaitClose(server, "");
}

TEST_F(ServerTest, LogsAFailedHandshakeWithItsReasonOnceAMinute) {
    const Server server(options);
    constexpr std::uint32_t kFrom = 0x7F'00'05'01;  // 127.0.5.1, which no other test logs.
    testing::internal::CaptureStderr();
    // The sandbox's clock does not move between the three attempts, so they fall within the same
    // minute and share a line.
    for (int i = 0; i < 3; ++i) sendAndAwaitClose(server, "POST /api/v1/log-in HTTP/1.1\r\n\r\n", kFrom);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::MatchesRegex("service: connection from 127.0.5.1 failed: TLS handshake, .+\n"));
}

TEST_F(ServerTest, AgreesOnTheQuickestKeyExchangeAndResumesSessions) {
    const Server server(options);
    const TlsVisit first(server, nullptr);
    EXPECT_TRUE(first.answered);
    EXPECT_EQ(first.group, NID_X25519);
    EXPECT_FALSE(first.wasResumed);
    // Uses the session that first owns, so first has to outlive this visit.
    const TlsVisit again(server, first.session);
    EXPECT_TRUE(again.answered);
    EXPECT_TRUE(again.wasResumed);
}

TEST_F(ServerTest, SilentConnectionsFromManyAddressesKeepNoPlayerOut) {
    // Both ends of each are in this process. With a low limit of open files, fewer show the same.
    const std::size_t silent = std::min<std::size_t>(20'000, (raiseOpenFileLimit() - 500) / 2);
    constexpr std::size_t kPerAddress = 32;
    options.connectionsPerAddress = kPerAddress;
    // The silent connections fill the server to the last place, so the player below gets in only
    // if one of them has to go.
    options.mostConnections = silent;
    options.greetingSeconds = 600;  // Only the need for room closes them.
    const Server server(options);

    std::vector<SilentConnection> connections;
    constexpr std::uint32_t kFirstAddress = 0x7F'00'01'00;  // 127.0.1.0, and on.
    for (std::size_t i = 0; i < silent; ++i) {
        // Blocks of 32 neighbours share an address: 20,000 connections come from 625 addresses,
        // and none of these exceeds its own bound.
        connections.emplace_back(server, kFirstAddress + static_cast<std::uint32_t>(i / kPerAddress));
        ASSERT_TRUE(connections.back().connected()) << i;
    }
    // The 33rd from the first address. It is turned away for its address's sake, although a
    // newcomer from elsewhere would be given room.
    const SilentConnection beyondItsBound(server, kFirstAddress);
    EXPECT_TRUE(beyondItsBound.isClosed());

    HttpsCaller player(server.address(), server.certificatePath());
    EXPECT_TRUE(player.join());
    EXPECT_TRUE(connections.front().isClosed());  // The one that had waited longest made room.
}

TEST_F(ServerTest, HeldLongPollsLeaveWithTheirPeersAndMakeRoomForNewcomers) {
    // Small bounds, so that a handful of connections reaches them: two from one address, four in
    // all.
    options.connectionsPerAddress = 2;
    options.mostConnections = 4;
    const Server server(options);
    HttpsCaller caller(server.address(), server.certificatePath());  // Kept alive, from 127.0.0.1.
    ASSERT_TRUE(caller.join());
    const int table =
        caller.post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", 0))["game_id"].asInt();
    const int phase =
        caller.post("chinese-poker-games/get-game", JsonObject().add("game_id", table))["state"].asInt();
    // The poll names the table's present phase and a time-out of 100 s, which the standing clock
    // never reaches, so it stays held until something else ends it.
    const std::string poll =
        JsonObject().add("game_id", table).add("state", phase).add("timeout", 100).text();

    constexpr std::uint32_t kHousehold = 0x7F'00'03'01;  // 127.0.3.1
    std::deque<support::TlsClient> polls;
    for (int i = 0; i < 2; ++i) {
        polls.emplace_back(portOf(server.address()), nullptr, kHousehold);
        polls.back().ask("chinese-poker-games/get", caller.token, poll, false);
    }
    // Once the caller is answered, the polls that came before are held.
    ASSERT_EQ(caller.post("chinese-poker-games/get-time").status, 200);
    // The household has its two polls, so this would be its third connection.
    EXPECT_TRUE(SilentConnection(server, kHousehold).isClosed()) << "held polls count for their address";
    polls.front().hangUp();
    bool isAdmitted = false;  // Once the server has seen the peer leave.
    // The server notices the hang-up in its own time, and until then a visit is refused; hence
    // several tries.
    for (int visit = 0; visit < 50 && !isAdmitted; ++visit)
        isAdmitted = TlsVisit(server, nullptr, kHousehold).answered;
    EXPECT_TRUE(isAdmitted) << "the poll whose peer left has freed its place";
    ASSERT_EQ(caller.post("chinese-poker-games/get-time").status, 200);  // The visitor has gone by then.

    // From another address, as the household's bound is not the point now. The caller, the
    // remaining household poll and these two make four, the most allowed.
    polls.emplace_back(portOf(server.address()), nullptr, kHousehold + 1);
    polls.back().ask("chinese-poker-games/get", caller.token, poll, false);
    polls.emplace_back(portOf(server.address()), nullptr, kHousehold + 2);  // The house is full.
    polls.back().ask("chinese-poker-games/get", caller.token, poll, false);
    ASSERT_EQ(caller.post("chinese-poker-games/get-time").status, 200);
    // A fifth connection. The poll held longest, polls[1], is answered early and closed to make
    // room, whereas the newer ones stay.
    EXPECT_TRUE(TlsVisit(server, nullptr, kHousehold + 3).answered);
    const std::string early = polls[1].answer();
    EXPECT_THAT(early, HasSubstr("HTTP/1.1 200"));
    EXPECT_THAT(early, HasSubstr("Connection: close"));
    EXPECT_THAT(early, HasSubstr(base::format("\"state\":%d", phase)))
        << "answered with the table as it stands";
    // The caller's connection is the oldest of them, but holds no poll and is still served.
    EXPECT_EQ(caller.post("chinese-poker-games/get-time").status, 200);
}

TEST_F(ServerTest, TheProgramAnswersTheRequestsInFlightBeforeItStopsOnSigterm) {
    Program program(options.dataFolder);
    HttpsCaller caller(program.address(), options.dataFolder + "/certificate.pem");
    ASSERT_TRUE(caller.join());
    const JsonObject table = JsonObject().add(
        "game_id",
        caller.post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", 0))["game_id"].asInt());
    const int phase = caller.post("chinese-poker-games/get-game", table)["state"].asInt();

    const std::uint16_t port = portOf(program.address());
    // Poll and sign-up get a connection each and are left unanswered, so that the signal finds one
    // request held and one being worked on.
    support::TlsClient poll(port);
    poll.ask("chinese-poker-games/get", caller.token,
             JsonObject(table).add("state", phase).add("timeout", 100).text(), false);
    support::TlsClient signUp(port);
    signUp.ask("sign-up", {}, support::signUpBody("Late").text(), false);
    // Its handshake takes the service through both requests.
    ASSERT_THAT(support::TlsClient(port).ask("chinese-poker-games/get-time", caller.token),
                HasSubstr(" 200 "));
    // Exit status 0 tells a clean end from death by the signal. The process is gone by now, so the
    // answers below come from what it had sent before.
    EXPECT_EQ(program.stop(SIGTERM), 0);
    EXPECT_THAT(poll.answer(), HasSubstr(base::format("\"state\":%d", phase)))
        << "the held poll is answered with the table as it stands";
    EXPECT_THAT(signUp.answer(), HasSubstr("HTTP/1.1 200 "));
}

TEST_F(ServerTest, SaysWhatKeepsItFromStarting) {
    const auto expectTrouble = [](ServerOptions given, const std::string& words) {
        EXPECT_THAT([&] { Server{given}; }, ThrowsMessage<std::exception>(HasSubstr(words)));
    };
    // Holds the port and the data folder. The next two cases use another folder, so that the port
    // or the host name is what stops them.
    const Server first(options);
    expectTrouble({.dataFolder = sandbox.path(), .port = portOf(first.address())},
                  "cannot listen on 127.0.0.1");
    // In a certificate's list of names a comma starts a new entry, so this text would add a second
    // name.
    expectTrouble({.dataFolder = sandbox.path(), .hostName = "a,DNS:b"}, "not a host name");
    // Leaves a certificate without its key, which must be reported and not quietly replaced.
    std::filesystem::remove(options.dataFolder + "/private-key.pem");
    expectTrouble(options, "private-key.pem");
    // Reading /dev/zero never comes to an end, so the server must see that this is no regular file
    // before it reads.
    std::filesystem::create_symlink("/dev/zero", options.dataFolder + "/private-key.pem");
    expectTrouble(options, "private-key.pem: not a readable file");
    const std::string certificate = options.dataFolder + "/certificate.pem";
    std::filesystem::remove(certificate);
    // Opening a FIFO for reading blocks until somebody writes to it; without a check the server
    // would hang here at its start.
    ASSERT_EQ(mkfifo(certificate.c_str(), 0600), 0);
    expectTrouble(options, "certificate.pem: not a readable file");
}

TEST_F(ServerTest, TheProgramLosesNothingToAKillAndStopsCleanlyOnSigterm) {
    Program killed(options.dataFolder);
    ASSERT_THAT(killed.readyLine, HasSubstr("https://127.0.0.1:"));
    HttpsCaller caller(killed.address(), options.dataFolder + "/certificate.pem");
    ASSERT_TRUE(caller.join());
    // Raises the balance from 3,000 to the 3,500 that must be found after the kill.
    ASSERT_EQ(caller.post("users/add-chips", JsonObject().add("amount", 500)).status, 200);
    const JsonObject table = JsonObject().add(
        "game_id",
        caller.post("chinese-poker-games/get-id", JsonObject().add("table_scheme_id", 0))["game_id"].asInt());
    ASSERT_EQ(caller.post("chinese-poker-games/sit", JsonObject(table).add("position", 2)).status, 200);
    // SIGKILL cannot be caught, so whatever survives was written before the answers went out.
    killed.stop(SIGKILL);

    // However far the deal had come: a silent player keeps his seat for longer than this takes.
    Program restarted(options.dataFolder);
    // The port is a new one after each start. The caller keeps its token, so the log-in has to
    // survive as well.
    caller.address = restarted.address();
    EXPECT_EQ(caller.post("users/" + std::to_string(caller.id))["balance"].asInt64(), 3500);
    const auto expectSeated = [&] {
        const HttpsCaller::Answer seated = caller.post("chinese-poker-games/get-game", table);
        EXPECT_EQ(seated["chinese_poker_player_sessions"].at(2)["user_id"].asInt(), caller.id);
    };
    expectSeated();
    EXPECT_EQ(restarted.stop(SIGTERM), 0);

    // A third start shows that a clean stop keeps the seat too, not just a kill.
    Program stopped(options.dataFolder);
    caller.address = stopped.address();
    expectSeated();
}

}  // namespace
}  // namespace service
