// What an honest player meets while others attack the service over loopback: the time that a fresh
// connection or a log-in takes to be answered.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "base/diagnostics.h"
#include "base/instance.h"
#include "base/json.h"
#include "base/temporary_folder.h"
#include "service/accounts/secrets.h"
#include "service/http/file_limit.h"
#include "service/server.h"
#include "support/local_services.h"
#include "support/program.h"
#include "support/remote_player.h"
#include "support/tls_client.h"
#include "targets.h"

namespace service {
namespace {

using base::JsonObject;
using support::TlsClient;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::uint32_t kAttackers = 0x7F'01'00'00;  // 127.1.0.0, and on.
constexpr std::uint32_t kHonest = 0x7F'09'00'01;

std::uint16_t portOf(const Server& server) {
    return static_cast<std::uint16_t>(std::stoi(server.address().substr(server.address().rfind(':') + 1)));
}

/// The body of the answer, as far as its first part holds it.
base::JsonDocument bodyOf(const std::string& answer) {
    const std::size_t start = answer.find("\r\n\r\n");
    std::optional<base::JsonDocument> body;
    if (start != std::string::npos) body = base::JsonDocument::parse(answer.substr(start + 4));
    return body ? std::move(*body) : base::JsonDocument::parse("{}").value();
}

/// Against `slowestTarget`, in milliseconds, when there is one; every time must have been answered too.
void reportTimes(benchmark::State& state, std::vector<double> times, std::size_t answered,
                 std::optional<double> slowestTarget = {}) {
    if (times.empty()) return state.SkipWithError("nothing was timed");
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["answered_percent"] =
        100.0 * static_cast<double>(answered) / static_cast<double>(times.size());
    if (!slowestTarget) {
        state.counters["slowest_ms"] = times.back();
        return;
    }
    support::reportFigures(state, {{"slowest_ms", times.back(), *slowestTarget},
                                   {"unanswered", static_cast<double>(times.size() - answered), 0}});
}

/// Tokens of accounts made without the network, where sign-ups are not limited.
std::vector<std::string> tokensOf(const std::string& dataFolder, std::size_t count) {
    support::LocalServices services(dataFolder);
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < count; ++i) {
        const auto account = services.post("sign-up", support::signUpBody("Crowd").text());
        tokens.push_back(
            services.post("log-in", support::logInBody(account["email"].asString()).text())["token"]
                .asString());
    }
    return tokens;
}

/// 650 accounts keep 2,600 long-polls of 100 s held from 104 addresses against a service of 2,000 places, and
/// send more all along; meanwhile a player makes fresh connections, each a TLS handshake and one request.
void FreshConnectionsUnderAFloodOfLongPolls(benchmark::State& state) {
    constexpr std::size_t kPlaces = 2000;
    constexpr std::size_t kHeld = 2600;
    constexpr std::size_t kPerAddress = 25;
    constexpr int kVisits = 200;
    constexpr int kPollsBetweenVisits = 10;
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    const base::TemporaryFolder folder;
    const std::vector<std::string> tokens = tokensOf(folder.path(), kHeld / kPollsPerAccount + 1);
    const Server server(
        {.dataFolder = folder.path(), .mostConnections = kPlaces, .hashCost = support::kCheapHashing});
    const std::uint16_t port = portOf(server);

    const std::string& honest = tokens.back();
    const int table = bodyOf(TlsClient(port).ask("chinese-poker-games/get-id", honest,
                                                 JsonObject().add("table_scheme_id", 0).text()))
                          .root()["game_id"]
                          .asInt();
    const int phase = bodyOf(TlsClient(port).ask("chinese-poker-games/get-game", honest,
                                                 JsonObject().add("game_id", table).text()))
                          .root()["state"]
                          .asInt();
    const std::string poll =
        JsonObject().add("game_id", table).add("state", phase).add("timeout", 100).text();
    std::deque<TlsClient> flood;
    const auto sendPoll = [&] {
        const std::size_t i = flood.size();
        flood.emplace_back(port, nullptr, kAttackers + static_cast<std::uint32_t>(i / kPerAddress % 4000));
        flood.back().ask("chinese-poker-games/get", tokens[i % (tokens.size() - 1)], poll, false);
    };
    while (flood.size() < kHeld) sendPoll();

    std::vector<double> times;
    std::size_t answered = 0;
    for (auto _ : state) {
        for (int visit = 0; visit < kVisits; ++visit) {
            const auto start = Clock::now();
            answered += TlsClient(port, nullptr, kHonest)
                            .ask("chinese-poker-games/get-time", honest)
                            .starts_with("HTTP/1.1 200");
            times.push_back(Milliseconds(Clock::now() - start).count());
            for (int i = 0; i < kPollsBetweenVisits; ++i) sendPoll();
        }
    }
    base::destroyInstances();
    reportTimes(state, times, answered);
}
BENCHMARK(FreshConnectionsUnderAFloodOfLongPolls)->Iterations(1)->Unit(benchmark::kSecond);

/// A connection of the crowd that always has two requests on their way, so that the service finds its next
/// one waiting as soon as it has answered; it connects again when it is closed.
class BusyConnection {
public:
    BusyConnection(std::uint16_t port, std::uint32_t from, const std::string& token)
        : port_(port), from_(from), token_(token) {
        connect();
    }

    /// Takes what has been answered, and sends as many requests again.
    void step() {
        const std::string answer = client_->answer();
        if (answer.empty() || answer.find("Connection: close") != std::string::npos) return connect();
        for (std::size_t at = answer.find("HTTP/1.1 "); at != std::string::npos;
             at = answer.find("HTTP/1.1 ", at + 1))
            client_->ask("chinese-poker-games/get-time", token_, {}, false);
    }

private:
    void connect() {
        client_.emplace(port_, nullptr, from_);
        for (int i = 0; i < 2; ++i) client_->ask("chinese-poker-games/get-time", token_, {}, false);
    }

    std::uint16_t port_;
    std::uint32_t from_;
    std::string token_;
    std::optional<TlsClient> client_;
};

/// 2,030 connections from 70 addresses, 29 each, send requests back to back to a service of 2,000 places, so
/// that every place is at work; meanwhile a player makes fresh connections, each a TLS handshake and one
/// request. Target: every one answered, within 1 s.
void FreshConnectionsUnderBusyConnectionsFromManyAddresses(benchmark::State& state) {
    constexpr std::size_t kPlaces = 2000;
    constexpr std::uint32_t kAddresses = 70;
    constexpr std::uint32_t kPerAddress = 29;
    constexpr unsigned kCrowdThreads = 4;
    constexpr int kVisits = 20;
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    const base::TemporaryFolder folder;
    const std::string token = tokensOf(folder.path(), 1).front();
    const Server server({.dataFolder = folder.path(), .mostConnections = kPlaces});
    const std::uint16_t port = portOf(server);

    std::atomic<bool> isOver = false;
    std::atomic<std::uint32_t> connected = 0;
    std::vector<std::jthread> crowd;
    for (unsigned thread = 0; thread < kCrowdThreads; ++thread) {
        crowd.emplace_back([&, thread] {
            std::deque<BusyConnection> connections;
            for (std::uint32_t i = thread; i < kAddresses * kPerAddress; i += kCrowdThreads) {
                connections.emplace_back(port, kAttackers + i / kPerAddress, token);
                ++connected;
            }
            while (!isOver) {
                for (BusyConnection& connection : connections) connection.step();
            }
        });
    }
    while (connected < kAddresses * kPerAddress) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    std::vector<double> times;
    std::size_t answered = 0;
    for (auto _ : state) {
        for (int visit = 0; visit < kVisits; ++visit) {
            const auto start = Clock::now();
            answered += TlsClient(port, nullptr, kHonest)
                            .ask("chinese-poker-games/get-time", token)
                            .starts_with("HTTP/1.1 200");
            times.push_back(Milliseconds(Clock::now() - start).count());
        }
    }
    isOver = true;
    crowd.clear();
    base::destroyInstances();
    reportTimes(state, times, answered, 1000);
}
BENCHMARK(FreshConnectionsUnderBusyConnectionsFromManyAddresses)->Iterations(1)->Unit(benchmark::kSecond);

/// 500 addresses each have 5 wrong passwords queued, each on a connection of its own, with the service as it
/// runs, when a player logs in from elsewhere a second later. Target: under 1 s, as the hashers
/// must not hold up the thread that answers him.
void LogInUnderWrongPasswordsFromManyAddresses(benchmark::State& state) {
    const auto addresses = static_cast<std::uint32_t>(state.range(0));
    constexpr int kGuessesEach = 5;
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    std::vector<double> times;
    std::size_t answered = 0;
    for (auto _ : state) {
        const base::TemporaryFolder folder;
        support::Program program("sanvoria-service", {"--data-dir", folder.path(), "--port", "0"});
        const std::string ready = program.awaitLine("https://");
        const auto port = static_cast<std::uint16_t>(std::stoi(ready.substr(ready.rfind(':') + 1)));
        const std::string email =
            bodyOf(TlsClient(port).ask("sign-up", {}, support::signUpBody("Ann").text()))
                .root()["email"]
                .asString();
        std::deque<TlsClient> guesses;
        for (int guess = 0; guess < kGuessesEach; ++guess) {
            for (std::uint32_t address = 0; address < addresses; ++address) {
                guesses.emplace_back(port, nullptr, kAttackers + address);
                guesses.back().ask("log-in", {}, support::logInBody(email, "a guess").text(), false);
            }
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto start = Clock::now();
        answered += TlsClient(port, nullptr, kHonest)
                        .ask("log-in", {}, support::logInBody(email).text())
                        .starts_with("HTTP/1.1 200");
        times.push_back(Milliseconds(Clock::now() - start).count());
        for (TlsClient& guess : guesses) guess.answer();  // Before the server goes.
    }
    base::destroyInstances();
    reportTimes(state, times, answered, 1000);
}
BENCHMARK(LogInUnderWrongPasswordsFromManyAddresses)->Arg(500)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace service
