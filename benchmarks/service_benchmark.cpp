#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "base/diagnostics.h"
#include "base/instance.h"
#include "engine/events/main_thread.h"
#include "service/http/file_limit.h"
#include "service/server.h"
#include "support/await.h"
#include "support/https_caller.h"
#include "support/local_services.h"
#include "support/remote_player.h"
#include "targets.h"

namespace service {
namespace {

using base::JsonObject;
using Answer = support::HttpsCaller::Answer;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// 250 actions a second, whatever the crowd; 400 real people take about 30, and 2,000 about 150.
constexpr std::chrono::microseconds kActionInterval{4000};
/// Each action as soon as its table allows it.
constexpr std::chrono::microseconds kFlatOut{0};
constexpr std::chrono::milliseconds kMostBehind{100};
constexpr std::size_t kEnteringTogether = 50;
/// Each player holds a long-poll and now and then acts beside it, each over a connection of its own.
constexpr long kConnectionsPerPlayer = 2;

/// The server in a process of its own, so that the memory that it takes is its alone.
class ServerProcess {
public:
    /// For a crowd that comes from one address.
    ServerProcess(const std::string& dataFolder, std::size_t players) {
        int ready[2];
        int stop[2];
        if (pipe(ready) != 0 || pipe(stop) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            close(ready[0]);
            close(stop[1]);
            serve({.dataFolder = dataFolder,
                   .connectionsPerAddress = 3 * players,
                   .hashCost = support::kCheapHashing},
                  ready[1], stop[0]);
        }
        close(ready[1]);
        close(stop[0]);
        stop_ = stop[1];
        std::string said;
        for (char byte = 0; read(ready[0], &byte, 1) == 1;) said += byte;
        close(ready[0]);
        address = said.substr(0, said.find('\n'));
        certificatePath = said.substr(said.find('\n') + 1);
    }

    ~ServerProcess() {
        close(stop_);
        waitpid(process_, nullptr, 0);
    }

    pid_t id() const { return process_; }

    std::size_t residentBytes() const {
        std::size_t pages = 0;
        std::ifstream("/proc/" + std::to_string(process_) + "/statm") >> pages >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }

    /// The processor time that it has taken, in seconds.
    double busySeconds() const {
        std::string line;
        std::getline(std::ifstream("/proc/" + std::to_string(process_) + "/stat"), line);
        // After the name, which may hold spaces, come the state and ten more before the user and system
        // times.
        std::istringstream after(line.substr(line.rfind(')') + 1));
        std::string skipped;
        for (int i = 0; i < kFieldsBeforeTimes; ++i) after >> skipped;
        double user = 0;
        double system = 0;
        after >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    std::string address;
    std::string certificatePath;

private:
    /// Serves until the parent closes its end of `stop`, then leaves without running the parent's exit.
    [[noreturn]] static void serve(const ServerOptions& options, int ready, int stop) {
        {
            const Server server(options);
            const std::string said = server.address() + '\n' + server.certificatePath();
            if (write(ready, said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(1);
            close(ready);
            char byte = 0;
            while (read(stop, &byte, 1) > 0) {
            }
        }
        _exit(0);
    }

    static constexpr int kFieldsBeforeTimes = 11;

    pid_t process_ = 0;
    int stop_ = -1;
};

struct Account {
    UserId id;
    std::string email;
};

/// Made without the network, where sign-ups are not limited; the players only log in.
std::vector<Account> signUp(const std::string& dataFolder, std::size_t count) {
    support::LocalServices services(dataFolder);
    std::vector<Account> accounts;
    for (std::size_t i = 0; i < count; ++i) {
        const auto account = services.post("sign-up", support::signUpBody("Crowd").text());
        accounts.push_back({account["id"].asInt(), account["email"].asString()});
    }
    return accounts;
}

/// Full tables of players over real HTTPS, each of whom holds a long-poll at all times.
class Crowd {
public:
    /// Times the actions of that many deals, after those of `untimedDeals`, whose actions also open the
    /// players' second connections.
    Crowd(const ServerProcess& server, const std::vector<Account>& accounts, std::size_t timedDeals = 2,
          std::size_t untimedDeals = 0)
        : timedActions_(timedDeals * kActionsPerDeal * accounts.size()),
          untimedActions_(untimedDeals * kActionsPerDeal * accounts.size()) {
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            Player& player =
                players_.emplace_back(Player{{server.address, server.certificatePath,
                                              kConnectionsPerPlayer * static_cast<long>(accounts.size())}});
            player.caller.id = accounts[i].id;
            player.caller.token =
                player.caller.post("log-in", support::logInBody(accounts[i].email))["token"].asString();
            const JsonObject scheme = JsonObject().add("table_scheme_id", 0);
            player.table = player.caller.post("chinese-poker-games/get-id", scheme)["game_id"].asInt();
            player.caller.post("chinese-poker-games/sit", player.about().add("position", i % kSeatCount));
            failed |=
                player.caller.post("users/add-chips", JsonObject().add("amount", 1'000'000)).status != 200;
        }
        // A few at a time, as people come in, and not all in the same moment over new connections.
        std::size_t entering = 0;
        for (Player& player : players_) {
            poll(player, "chinese-poker-games/enter", player.about());
            if (++entering % kEnteringTogether == 0)
                failed |= !support::await([&] { return answers_ >= entering; });
        }
    }

    /// Gives the time that each action took to be answered, counting from when everybody has got a seat, soon
    /// after which `whenSeated` runs.
    std::vector<double> play(std::function<void()> whenSeated,
                             std::chrono::microseconds interval = kActionInterval) {
        auto& mainThread = engine::MainThread::getInstance();
        for (auto due = Clock::now(); latencies_.size() < timedActions_ && !failed;) {
            if (whenSeated && seated_.size() == players_.size()) {
                std::exchange(whenSeated, nullptr)();
                seatedAt_ = Clock::now();
            }
            // A pace that the tables cannot keep up with is not made up for later.
            due = std::max(due, Clock::now() - kMostBehind);
            while (!turns_.empty() && Clock::now() >= due) {
                due += interval;
                actNext();
            }
            const auto wait = interval == kFlatOut ? std::chrono::milliseconds(1) : due - Clock::now();
            mainThread.waitForTask(std::max(0.0, std::chrono::duration<double>(wait).count()));
            mainThread.runPending();
        }
        return latencies_;
    }

    /// Of those timed.
    double actionsPerSecond() const {
        return static_cast<double>(latencies_.size()) /
               std::chrono::duration<double>(Clock::now() - seatedAt_).count();
    }

    std::size_t seated() const { return seated_.size(); }

    bool failed = false;

private:
    static constexpr std::size_t kActionsPerDeal = 3;

    struct Player {
        JsonObject about(JsonObject body = {}) const { return body.add("game_id", table); }

        support::HttpsCaller caller;
        TableId table = 0;
        std::string lastAction;
    };

    void poll(Player& player, std::string_view path, const JsonObject& body) {
        player.caller.send(path, body, [this, &player](const Answer& table) {
            ++answers_;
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
                                if (seated_.size() < players_.size()) return;
                                if (untimedActions_ > 0) {
                                    --untimedActions_;
                                    if (untimedActions_ == 0) seatedAt_ = Clock::now();
                                    return;
                                }
                                latencies_.push_back(Milliseconds(Clock::now() - sent).count());
                            });
    }

    std::size_t timedActions_;
    std::size_t untimedActions_;
    std::size_t answers_ = 0;  ///< To polls.
    std::deque<Player> players_;
    std::deque<std::pair<Player*, support::Turn>> turns_;
    std::set<const Player*> seated_;
    Clock::time_point seatedAt_;
    std::vector<double> latencies_;
};

/// How often the service's thread that answers the requests is found waiting for the disk: asleep in a
/// flush, or in the uninterruptible sleep of a read or write that the disk holds up. Looked at every
/// millisecond, on a thread of its own.
class DiskWaits {
public:
    explicit DiskWaits(pid_t process) : task_(taskNamed(process, "requests")) {
        if (task_.empty()) return;
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                look();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    /// Stops looking.
    void stop() {
        if (!thread_.joinable()) return;
        thread_.request_stop();
        thread_.join();
    }

    /// Of the looks: in a flush or held up by the disk otherwise.
    double percent() const { return share(waits_); }
    /// Of the looks: in a flush.
    double flushPercent() const { return share(flushes_); }
    /// Of the looks: at work, or ready to be.
    double runningPercent() const { return share(runs_); }

private:
    static std::string taskNamed(pid_t process, const std::string& name) {
        const std::string tasks = "/proc/" + std::to_string(process) + "/task/";
        for (int tries = 0; tries < 100; ++tries) {
            for (const auto& task : std::filesystem::directory_iterator(tasks)) {
                std::string comm;
                std::getline(std::ifstream(task.path() / "comm"), comm);
                if (comm == name) return task.path().string();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    void look() {
        constexpr long kFsync = 74;
        constexpr long kFdatasync = 75;
        std::string stat;
        std::getline(std::ifstream(task_ + "/stat"), stat);
        if (stat.empty()) return;
        const char state = stat[stat.rfind(')') + 2];
        long call = -1;
        std::ifstream(task_ + "/syscall") >> call;
        const bool isFlushing = call == kFsync || call == kFdatasync;
        ++looks_;
        flushes_ += isFlushing;
        waits_ += isFlushing || state == 'D';
        runs_ += state == 'R';
    }

    double share(std::size_t looks) const {
        return looks_ ? 100.0 * static_cast<double>(looks) / static_cast<double>(looks_) : -1;
    }

    std::string task_;
    std::size_t looks_ = 0;
    std::size_t waits_ = 0;
    std::size_t flushes_ = 0;
    std::size_t runs_ = 0;
    std::jthread thread_;
};

/// The most that the figures of a crowd's play may be; none bounds those left unbounded.
struct Targets {
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double p99Ms = kNone;
    /// Of the time looked at, the request thread in a flush.
    double flushPercent = kNone;
    /// How far the actions served fall short of those asked for, at a steady pace.
    double shortPercent = kNone;
};

/// Whole tables of the crowd in each of a few processes of their own. One process's HTTP client serves all of
/// its connections on one thread, which a crowd of 2,000 keeps busy all the time at some 3,000 actions a
/// second: the knee would be the client's, and not the service's.
constexpr std::size_t kCrowdProcesses = 8;

/// What a share of the crowd hands back through its pipe once it has played.
struct Played {
    bool failed = true;
    double actionsPerSecond = 0;
    std::vector<double> latencies;
};

/// A share of the crowd that plays in a process of its own, once told to: each share sits down only after the
/// one before it has, so that they fill tables of their own.
class CrowdShare {
public:
    CrowdShare(const ServerProcess& server, std::vector<Account> accounts, std::chrono::microseconds interval,
               std::size_t timedDeals, std::size_t untimedDeals) {
        int toShare[2];
        int fromShare[2];
        if (pipe(toShare) != 0 || pipe(fromShare) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            close(toShare[1]);
            close(fromShare[0]);
            play(server, accounts, interval, timedDeals, untimedDeals, toShare[0], fromShare[1]);
        }
        close(toShare[0]);
        close(fromShare[1]);
        toShare_ = toShare[1];
        fromShare_ = fromShare[0];
    }

    CrowdShare(const CrowdShare&) = delete;
    CrowdShare& operator=(const CrowdShare&) = delete;

    ~CrowdShare() {
        close(toShare_);
        close(fromShare_);
        waitpid(process_, nullptr, 0);
    }

    /// Sits down and enters; true once it has.
    bool sitDown() const { return tell() && heard(); }
    bool startPlaying() const { return tell(); }
    /// Once each of its players has been given a turn.
    bool awaitSeated() const { return heard(); }

    Played awaitPlayed() const {
        Played played;
        char failed = 1;
        std::size_t count = 0;
        if (!readAll(fromShare_, &failed, sizeof failed) ||
            !readAll(fromShare_, &played.actionsPerSecond, sizeof played.actionsPerSecond) ||
            !readAll(fromShare_, &count, sizeof count))
            return played;
        played.latencies.resize(count);
        played.failed = failed != 0 || !readAll(fromShare_, played.latencies.data(), count * sizeof(double));
        return played;
    }

private:
    [[noreturn]] static void play(const ServerProcess& server, const std::vector<Account>& accounts,
                                  std::chrono::microseconds interval, std::size_t timedDeals,
                                  std::size_t untimedDeals, int fromParent, int toParent) {
        char byte = 0;
        if (read(fromParent, &byte, 1) != 1) _exit(1);
        Crowd crowd(server, accounts, timedDeals, untimedDeals);
        if (write(toParent, "r", 1) != 1 || read(fromParent, &byte, 1) != 1) _exit(1);
        const std::vector<double> latencies = crowd.play(
            [&] {
                if (write(toParent, "s", 1) != 1) _exit(1);
            },
            interval);
        const char failed = crowd.failed || crowd.seated() < accounts.size();
        const double actionsPerSecond = crowd.actionsPerSecond();
        const std::size_t count = latencies.size();
        const bool isSaid = writeAll(toParent, &failed, sizeof failed) &&
                            writeAll(toParent, &actionsPerSecond, sizeof actionsPerSecond) &&
                            writeAll(toParent, &count, sizeof count) &&
                            writeAll(toParent, latencies.data(), count * sizeof(double));
        _exit(isSaid ? 0 : 1);
    }

    static bool readAll(int pipe, void* into, std::size_t bytes) {
        for (auto* at = static_cast<char*>(into); bytes > 0;) {
            const ssize_t got = read(pipe, at, bytes);
            if (got <= 0) return false;
            at += got;
            bytes -= static_cast<std::size_t>(got);
        }
        return true;
    }

    static bool writeAll(int pipe, const void* from, std::size_t bytes) {
        for (const auto* at = static_cast<const char*>(from); bytes > 0;) {
            const ssize_t put = write(pipe, at, bytes);
            if (put <= 0) return false;
            at += put;
            bytes -= static_cast<std::size_t>(put);
        }
        return true;
    }

    bool tell() const { return write(toShare_, "g", 1) == 1; }
    bool heard() const {
        char byte = 0;
        return read(fromShare_, &byte, 1) == 1;
    }

    pid_t process_ = 0;
    int toShare_ = -1;
    int fromShare_ = -1;
};

/// The crowd's accounts in shares of whole tables, one share for each process.
std::vector<std::vector<Account>> shareOut(const std::vector<Account>& accounts) {
    const std::size_t tables = accounts.size() / kSeatCount;
    std::vector<std::vector<Account>> shares;
    auto next = accounts.begin();
    for (std::size_t share = 0; share < kCrowdProcesses; ++share) {
        const std::size_t seats =
            kSeatCount * (tables / kCrowdProcesses + (share < tables % kCrowdProcesses ? 1 : 0));
        shares.emplace_back(next, next + static_cast<std::ptrdiff_t>(seats));
        next += static_cast<std::ptrdiff_t>(seats);
    }
    shares.back().insert(shares.back().end(), next, accounts.end());
    return shares;
}

/// Players held, the time that an action takes to be answered, the memory that the service takes for each
/// player who holds a long-poll, and how busy it is meanwhile. The crowd plays in processes of its own, each
/// at its share of the pace.
/// Checks the figures that `targets` bounds.
void playTables(benchmark::State& state, std::chrono::microseconds interval, std::size_t timedDeals = 2,
                std::size_t untimedDeals = 0, const Targets& targets = {}) {
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    const base::TemporaryFolder folder;
    const auto accounts = signUp(folder.path(), static_cast<std::size_t>(state.range(0)));
    const ServerProcess server(folder.path(), accounts.size());
    const std::size_t empty = server.residentBytes();
    std::vector<std::unique_ptr<CrowdShare>> shares;
    bool failed = false;
    for (const std::vector<Account>& share : shareOut(accounts)) {
        shares.push_back(std::make_unique<CrowdShare>(server, share, interval * kCrowdProcesses, timedDeals,
                                                      untimedDeals));
        failed |= !shares.back()->sitDown();
    }

    Played played{.failed = failed};
    std::size_t held = 0;
    std::optional<DiskWaits> diskWaits;
    double busyBefore = 0;
    auto start = Clock::now();
    for (auto _ : state) {
        busyBefore = server.busySeconds();
        start = Clock::now();
        for (const auto& share : shares) failed |= !share->startPlaying();
        for (const auto& share : shares) failed |= !share->awaitSeated();
        held = server.residentBytes();
        diskWaits.emplace(server.id());
        for (const auto& share : shares) {
            Played byShare = share->awaitPlayed();
            failed |= byShare.failed;
            played.actionsPerSecond += byShare.actionsPerSecond;
            std::ranges::move(byShare.latencies, std::back_inserter(played.latencies));
        }
    }
    const double playSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["service_busy_percent"] = 100 * (server.busySeconds() - busyBefore) / playSeconds;
    state.counters["players_held"] = failed ? 0 : static_cast<double>(accounts.size());
    state.counters["actions_per_s"] = played.actionsPerSecond;
    // Grows for as long as its checkpoints cannot catch up with the writes.
    std::error_code noJournal;
    const auto journalBytes = std::filesystem::file_size(folder.path() + "service.db-wal", noJournal);
    state.counters["journal_mb"] = noJournal ? 0 : static_cast<double>(journalBytes) / (1 << 20);
    double flushPercent = 0;
    if (diskWaits) {
        diskWaits->stop();
        flushPercent = diskWaits->flushPercent();
        state.counters["disk_wait_percent"] = diskWaits->percent();
        state.counters["request_thread_busy_percent"] = diskWaits->runningPercent();
    }
    shares.clear();
    std::vector<double>& latencies = played.latencies;
    if (failed || latencies.empty()) return state.SkipWithError("a request was not answered with 200");

    std::ranges::sort(latencies);
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["kb_per_held_poll"] =
        static_cast<double>(held - empty) / 1024 / static_cast<double>(accounts.size());
    const double asked = interval == kFlatOut ? 0 : 1'000'000.0 / static_cast<double>(interval.count());
    const double shortPercent = asked > 0 ? std::max(0.0, 100 * (1 - played.actionsPerSecond / asked)) : 0;
    support::reportFigures(state, {{"p99_ms", latencies[latencies.size() * 99 / 100], targets.p99Ms},
                                   {"flush_wait_percent", flushPercent, targets.flushPercent},
                                   {"short_of_pace_percent", shortPercent, targets.shortPercent}});
}

void ServeTables(benchmark::State& state) {
    playTables(state, kActionInterval);
}
BENCHMARK(ServeTables)
    ->ArgName("players")
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The request thread is found in a flush now and then, in at most some 0.05 % of the looks: the connection
/// that writes flushes the head of the journal each time that the journal begins again from its start.
constexpr double kMostFlushPercent = 0.1;

/// Everybody acts as soon as his table lets him. `flush_wait_percent` is how often the thread that answers
/// the requests is found in a flush to the disk, `disk_wait_percent` how often held up by the disk at all,
/// and `journal_mb` how far the journal has grown before its checkpoints caught up. The tables move in step:
/// each deal begins with a shuffle of a second at every table at once, after which every player bets in the
/// same moment, and so on. The last of such a burst waits for the one thread to serve all the others, some
/// 0.2 ms each with the long-polls that each answers; its p99 is the length of the burst, some 100 to 300 ms
/// at 1,000 players, and `actions_per_s` the tables' own pace. The steady pace below is where the wait and
/// the knee are checked.
void ServeTablesFlatOut(benchmark::State& state) {
    playTables(state, kFlatOut, 8, 2, {.flushPercent = kMostFlushPercent});
}
BENCHMARK(ServeTablesFlatOut)
    ->ArgName("players")
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// A crowd at a steady rate of actions, which their tables allow: where the answers begin to wait, or fall
/// short of the pace, is the knee. Targets: a p99 under 20 ms at 1,000 players, and the pace of 2,000 kept up
/// to 3,000 actions a second. At 3,500 and 4,000, shown without a target, the request thread is some 80 to
/// 90 % busy: most runs keep the pace, but now and then one falls some 6 % short of 3,500 with a p99 of a few
/// hundred ms, as the machine's other work leaves the thread less of the processor. The p99 of 2,000 players
/// is shown without a target: mostly under 10 ms, now and then near 100 ms on a busy machine.
void ServeTablesAtRate(benchmark::State& state) {
    constexpr std::int64_t kMostPacedRate = 3000;
    constexpr std::int64_t kMostTimedPlayers = 1000;
    const std::int64_t rate = state.range(1);
    const Targets targets{.p99Ms = state.range(0) <= kMostTimedPlayers ? 20 : Targets::kNone,
                          .flushPercent = kMostFlushPercent,
                          .shortPercent = rate <= kMostPacedRate ? 3 : Targets::kNone};
    playTables(state, std::chrono::microseconds(1'000'000 / rate), 8, 2, targets);
}
BENCHMARK(ServeTablesAtRate)
    ->ArgNames({"players", "actions_per_s"})
    ->Args({1000, 2000})
    ->Args({2000, 2000})
    ->Args({2000, 3000})
    ->Args({2000, 3500})
    ->Args({2000, 4000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// The service's memory when it is empty, at the peak of a crowd that plays, and two minutes after the crowd
/// has left: what it took for the crowd should have been given back.
void MemoryGivenBackAfterACrowd(benchmark::State& state) {
    constexpr auto kAfterwards = std::chrono::minutes(2);
    base::Diagnostics::setEnabled(false);
    raiseOpenFileLimit();
    const base::TemporaryFolder folder;
    const auto accounts = signUp(folder.path(), static_cast<std::size_t>(state.range(0)));
    const ServerProcess server(folder.path(), accounts.size());
    const std::size_t idle = server.residentBytes();
    std::size_t peak = 0;
    bool failed = false;
    for (auto _ : state) {
        auto crowd = std::make_unique<Crowd>(server, accounts);
        crowd->play([] {});
        peak = server.residentBytes();
        failed = crowd->failed;
        crowd.reset();
        base::destroyInstances();  // Which closes the crowd's connections.
        std::this_thread::sleep_for(kAfterwards);
    }
    if (failed) return state.SkipWithError("a request was not answered with 200");
    constexpr double kMegabyte = 1 << 20;
    state.counters["idle_mb"] = static_cast<double>(idle) / kMegabyte;
    state.counters["peak_mb"] = static_cast<double>(peak) / kMegabyte;
    state.counters["after_mb"] = static_cast<double>(server.residentBytes()) / kMegabyte;
}
BENCHMARK(MemoryGivenBackAfterACrowd)->ArgName("players")->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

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
