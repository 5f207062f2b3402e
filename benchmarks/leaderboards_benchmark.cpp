#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/clock.h"
#include "base/temporary_folder.h"
#include "service/leaderboards/leaderboards.h"
#include "service/storage/schema.h"

namespace service {
namespace {

constexpr int kSeededCity = 3;
constexpr std::int64_t kSeededDays = 30;

/// What one address could leave on one board in 30 days before entries were sorted by period: a flood of
/// entries of signatures of their own, at scores all over the range.
void seed(const std::string& folder, std::int64_t rows) {
    Database database = openDatabase(folder);
    const std::int64_t now = static_cast<std::int64_t>(base::now());
    std::mt19937_64 draw(7);
    database.transaction([&] {
        for (std::int64_t row = 0; row < rows; ++row) {
            const std::string signature = std::to_string(row) + '_';
            const std::int64_t publishedAt = now - kSeededDays * 24 * 60 * 60 * (rows - row) / rows;
            database.run(
                "INSERT INTO earlier_scores (board, city, signature, name, avatar_index, avatar_mode, "
                "picture_url, "
                "score, published_at) VALUES (?, ?, ?, 'Flood', 0, 0, '', ?, ?)",
                {static_cast<int>(Board::GameScore), kSeededCity, signature,
                 static_cast<std::int64_t>(draw() % 1'000'000), publishedAt});
        }
    });
}

/// A database seeded once, and copied afresh for each start that is measured.
class SeededFolder {
public:
    explicit SeededFolder(std::int64_t rows) { seed(pristine_.path(), rows); }

    void copyTo(const std::string& folder) const {
        std::filesystem::copy(
            pristine_.path(), folder,
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }

private:
    base::TemporaryFolder pristine_;
};

/// Opening the database and the boards, as the service starts, on a database that an earlier version left.
void StartUpAfterUpgrade(benchmark::State& state) {
    const base::ManualClock clock;
    const SeededFolder seeded(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const base::TemporaryFolder folder;
        seeded.copyTo(folder.path());
        state.ResumeTiming();
        Database database = openDatabase(folder.path());
        const Leaderboards leaderboards(database);
        benchmark::DoNotOptimize(&leaderboards);
    }
}
BENCHMARK(StartUpAfterUpgrade)->ArgName("rows")->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Every later start of the same service.
void StartUp(benchmark::State& state) {
    const base::ManualClock clock;
    const base::TemporaryFolder folder;
    seed(folder.path(), state.range(0));
    Leaderboards{
        *std::make_unique<Database>(openDatabase(folder.path()))};  // The first start after the upgrade.
    for (auto _ : state) {
        Database database = openDatabase(folder.path());
        const Leaderboards leaderboards(database);
        benchmark::DoNotOptimize(&leaderboards);
    }
}
BENCHMARK(StartUp)->ArgName("rows")->Arg(1'000'000)->Unit(benchmark::kMillisecond);

/// One score post, on the board that the rows crowd, a second after the one before.
void ScorePost(benchmark::State& state) {
    base::ManualClock clock;
    const base::TemporaryFolder folder;
    seed(folder.path(), state.range(0));
    Database database = openDatabase(folder.path());
    Leaderboards leaderboards(database);
    std::mt19937_64 draw(11);
    std::int64_t post = 0;
    for (auto _ : state) {
        clock.advance(1);
        const Entry entry{.signature = "post" + std::to_string(post++) + '_',
                          .portrait = {"Ann", 0, 0, ""},
                          .score = static_cast<Chips>(draw() % 1'000'000),
                          .publishedAt = static_cast<std::int64_t>(base::now())};
        leaderboards.publish(Board::GameScore, kSeededCity, entry, false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScorePost)->ArgName("rows")->Arg(1'000'000)->Unit(benchmark::kMillisecond);

/// The three lists of that board, as one `leaderboard` request reads them.
void BoardRead(benchmark::State& state) {
    const base::ManualClock clock;
    const base::TemporaryFolder folder;
    seed(folder.path(), state.range(0));
    Database database = openDatabase(folder.path());
    Leaderboards leaderboards(database);
    for (auto _ : state) {
        for (const int days : Leaderboards::kPeriodDays) {
            benchmark::DoNotOptimize(leaderboards.best(Board::GameScore, kSeededCity, days));
        }
    }
}
BENCHMARK(BoardRead)->ArgName("rows")->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace service
