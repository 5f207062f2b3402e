#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>

#include "base/diagnostics.h"
#include "base/instance.h"
#include "engine/events/main_thread.h"
#include "service/http/file_limit.h"
#include "service/server.h"
#include "support/https_caller.h"
#include "support/remote_player.h"

namespace service {
namespace {

using base::JsonObject;
using Answer = support::HttpsCaller::Answer;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t kPlayers = 400;
/// Two whole deals at every table.
constexpr std::size_t kTimedActions = 2 * 3 * kPlayers;
/// 250 actions a second; 400 real people take about 30.
constexpr std::chrono::milliseconds kActionInterval{4};

/// Full tables of players over real HTTPS, each of whom holds a long-poll at all times.
class Crowd {
public:
    explicit Crowd(const Server& server) {
        const support::HttpsCaller stranger(server.address(), server.certificatePath());
        for (std::size_t i = 0; i < kPlayers; ++i) {
            Player& player = players_.emplace_back(Player{stranger});
            player.caller.join();
            const JsonObject scheme = JsonObject().add("table_scheme_id", 0);
            player.table = player.caller.post("chinese-poker-games/get-id", scheme)["game_id"].asInt();
            player.caller.post("chinese-poker-games/sit", player.about().add("position", i % kSeatCount));
            player.caller.post("users/add-chips", JsonObject().add("amount", 1'000'000));
        }
        for (Player& player : players_) poll(player, "chinese-poker-games/enter", player.about());
    }

    /// Gives the time that each action took to be answered, counting from when everybody has got a seat.
    std::vector<double> play() {
        auto& mainThread = engine::MainThread::getInstance();
        for (auto due = Clock::now(); latencies_.size() < kTimedActions && !failed;) {
            if (Clock::now() >= due) {
                due += kActionInterval;
                actNext();
            }
            mainThread.waitForTask(std::max(0.0, std::chrono::duration<double>(due - Clock::now()).count()));
            mainThread.runPending();
        }
        return latencies_;
    }

    bool failed = false;

private:
    struct Player {
        JsonObject about(JsonObject body = {}) const { return body.add("game_id", table); }

        support::HttpsCaller caller;
        TableId table = 0;
        std::string lastAction;
    };

    void poll(Player& player, std::string_view path, const JsonObject& body) {
        player.caller.send(path, body, [this, &player](const Answer& table) {
            failed |= table.status != 200;
            const auto turn = support::turnOf(player.caller.id, table.root());
            if (turn && turn->action != player.lastAction) {
                player.lastAction = turn->action;
                turns_.emplace_back(&player, *turn);
                seated_.insert(&player);
            }
            poll(player, "chinese-poker-games/get",
                 player.about()
                     .add("state", table["state"].asInt())
                     .add("timeout", 42)
                     .add("updated_at", table["updated_at"].asString()));
        });
    }

    void actNext() {
        if (turns_.empty()) return;
        const auto [player, turn] = turns_.front();
        turns_.pop_front();
        player->caller.send("chinese-poker-games/" + turn.action, player->about(turn.body),
                            [this, sent = Clock::now()](const Answer& answer) {
                                failed |= answer.status != 200;
                                if (seated_.size() == kPlayers)
                                    latencies_.push_back(Milliseconds(Clock::now() - sent).count());
                            });
    }

    std::deque<Player> players_;
    std::deque<std::pair<Player*, support::Turn>> turns_;
    std::set<const Player*> seated_;
    std::vector<double> latencies_;
};

void ServeHundredTables(benchmark::State& state) {
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    const base::TemporaryFolder folder;
    const Server server({.dataFolder = folder.path(), .hashCost = support::kCheapHashing});
    Crowd crowd(server);

    std::vector<double> latencies;
    for (auto _ : state) latencies = crowd.play();
    base::destroyInstances();
    if (crowd.failed) return state.SkipWithError("a request was not answered with 200");

    std::ranges::sort(latencies);
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(ServeHundredTables)->Iterations(1)->Unit(benchmark::kSecond);

void FirstStartWithSignUpAndLogIn(benchmark::State& state) {
    const base::TemporaryFolder folder;
    for (auto _ : state) {
        const Server server({.dataFolder = folder.path() + randomHex(8)});
        if (!support::HttpsCaller(server.address(), server.certificatePath()).join())
            state.SkipWithError("cannot join");
    }
    base::destroyInstances();
}
BENCHMARK(FirstStartWithSignUpAndLogIn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace service
