// The whole game, played by taps and drawn without a display. The frames' times include presenting, and a
// frame with nothing new to show costs only its update, as in the real loop.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "desktop/installation.h"
#include "desktop/phone.h"
#include "engine/audio/sound_device.h"
#include "engine/events/main_thread.h"
#include "engine/net/http_client.h"
#include "game/app/application_delegate.h"
#include "game/frontend/main_scene.h"
#include "game/table_screen/game_scene.h"
#include "support/fake_workstation.h"
#include "support/online_game.h"
#include "support/table_player.h"
#include "targets.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Director;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A line of /proc/self/status, such as "VmRSS:".
double megabytes(std::string_view field) {
    const std::string status = base::readFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

double residentAfterTidying() {
    malloc_trim(0);
    return megabytes("VmRSS:");
}

/// What the program has allocated and not freed, as the allocator counts it.
double heldMegabytes() {
    const struct mallinfo2 counts = mallinfo2();
    return static_cast<double>(counts.uordblks + counts.hblkhd) / (1024 * 1024);
}

void drawOffscreen(Director& director) {
    director.setViewOptions({.kind = engine::ViewOptions::Kind::Offscreen, .drawsOnlyChanges = true});
    director.openView("Benchmark");
    director.drawWhole();
    director.view()->present(director.drawnAreas());
}

/// Signs up as a guest of the real services, which then know a returning player.
void signUp(support::GameDriver& game) {
    game.passGate();
    game.launch();
    game.tap("guest_log_in");
    game.waitFor("single_game");
}

void playGame(support::Stage& stage) {
    support::TablePlayer player(stage);
    player.goToTable();
    player.sit(0);
    for (int deal = 0; deal < 12; ++deal) player.playDeal();
    stage.tap("next");
    stage.tap("next");
    stage.pressBack();
    stage.tap("yes");
    stage.tap("next");
    stage.waitFor("single_game");
}

/// Target: 1.5 s, of which 1 s is the wait after the launch ad. On the real clock, from before the services
/// start.
void LaunchToMainMenu(benchmark::State& state) {
    const base::TemporaryFolder folder;
    const desktop::Options options{.dataFolder = folder.path()};
    {
        support::GameDriver game;
        engine::HttpClient::getInstance().setTransport(nullptr);
        const desktop::Installation installation(options);
        game.afterFrame = [](double) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        signUp(game);
    }
    for ([[maybe_unused]] auto launch : state) {
        engine::SoundDevice::getInstance().keepSilent();
        const auto start = Clock::now();
        const desktop::Installation installation(options);
        const desktop::Phone phone(std::make_shared<support::FakeWorkstation>());
        Director& director = Director::getInstance();
        director.setViewOptions({.kind = engine::ViewOptions::Kind::Offscreen, .drawsOnlyChanges = true});
        sanvoria::initializeGame().launch();
        while (!dynamic_cast<sanvoria::MainScene*>(director.runningScene())) {
            const auto frameStart = Clock::now();
            director.update();
            if (director.draw()) director.view()->present(director.drawnAreas());
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration<double>(director.frameInterval()));
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(LaunchToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// Draws every frame of a stage, and keeps count of what the frames cost.
class FrameMeter {
public:
    /// `wait` is what the loop waits for between frames.
    FrameMeter(support::Stage& stage, std::function<void()> wait) : director_(stage.director()) {
        stage.beforeFrame = [this, wait = std::move(wait)] {
            wait();
            frameStart_ = ownSeconds();
        };
        stage.afterFrame = [this](double updateSeconds) { finishFrame(updateSeconds); };
    }

    /// In milliseconds: the whole frame's on the real clock, and the game's own work, its update and drawing,
    /// in the main thread's processor time less the renderer's.
    struct Times {
        double mean;
        double worstAtTable;
        double worstChange;
    };
    Times whole() const { return inMilliseconds(whole_); }
    Times own() const { return inMilliseconds(own_); }

private:
    struct Sums {
        double total = 0;
        double worstAtTable = 0;
        double worstChange = 0;
    };

    void finishFrame(double updateSeconds) {
        const auto start = Clock::now();
        const bool drawn = director_.draw();
        const double own = ownSeconds() - frameStart_;
        if (drawn) director_.view()->present(director_.drawnAreas());
        const double whole = updateSeconds + secondsSince(start);

        ++frames_;
        const engine::Node* scene = director_.runningScene();
        const bool changed = std::exchange(lastScene_, scene) != scene;
        const bool atTable = !changed && dynamic_cast<const sanvoria::GameScene*>(scene);
        for (auto [sums, seconds] : {std::pair{&whole_, whole}, std::pair{&own_, own}}) {
            sums->total += seconds;
            if (changed) sums->worstChange = std::max(sums->worstChange, seconds);
            if (atTable) sums->worstAtTable = std::max(sums->worstAtTable, seconds);
        }
    }

    /// The main thread's processor time so far, less what the renderer took of it.
    double ownSeconds() const {
        return base::threadProcessorSeconds() - (director_.view() ? director_.view()->rendererSeconds() : 0);
    }

    Times inMilliseconds(const Sums& sums) const {
        return {1000 * sums.total / frames_, 1000 * sums.worstAtTable, 1000 * sums.worstChange};
    }

    Director& director_;
    const engine::Node* lastScene_ = nullptr;
    int frames_ = 0;
    double frameStart_ = 0;
    Sums whole_;
    Sums own_;
};

/// The services are the real ones, on their threads and over HTTPS. The game's own work in a frame, its
/// update and drawing, is timed in the main thread's processor time, less what the renderer takes of it where
/// the drawing is handed over. Targets: 0.5 ms a frame, 16 ms at worst at the table and 50 ms at a change of
/// screen; 100 MB above an empty window. It takes 0.03 to 0.06 ms a frame, at worst 3 to 4 ms at the table
/// and 10 to 15 ms at a change, idle and beside eight busy loops alike.
///
/// The whole frame, on the real clock, adds the renderer's work and presenting: without a display that is
/// the machine's software rasterizer, on two threads of its own and the main thread, drawing the changed
/// parts and reading them back, most of a mean frame. A frame that changed the whole window, such as a
/// popup's fade, takes it 10 to 20 ms, so 16 ms at worst cannot hold here: at the table the worst frame takes
/// 17 to 22 ms, idle and beside eight busy loops alike (31 to 46 ms on the main thread alone), 19 to 28 ms at
/// a change of screen, and 0.6 to 0.8 ms a frame. The targets catch a frame that doubled, or the rasterizer
/// back on the main thread alone: 1.5 ms a frame, 28 ms at worst at the table and 40 ms at a change.
void TwelveDeals(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        support::GameDriver game;
        game.frameSeconds = 1.0 / 20;
        engine::HttpClient::getInstance().setTransport(nullptr);
        drawOffscreen(game.director());
        const double emptyWindow = residentAfterTidying();
        std::ofstream("/proc/self/clear_refs") << "5";  // Starts the peak afresh.

        const desktop::Installation installation({.dataFolder = game.path()});
        // A frame with nothing to draw takes no time, so the services' answers are waited for, as the window
        // waits for them between frames.
        FrameMeter meter(game, [] { engine::MainThread::getInstance().waitForTask(0.003); });
        signUp(game);
        playGame(game);
        const auto whole = meter.whole(), own = meter.own();
        support::reportFigures(state, {{"mean_ms", whole.mean, 1.5},
                                       {"worst_at_table_ms", whole.worstAtTable, 28},
                                       {"worst_change_ms", whole.worstChange, 40},
                                       {"own_mean_ms", own.mean, 0.5},
                                       {"own_worst_at_table_ms", own.worstAtTable, 16},
                                       {"own_worst_change_ms", own.worstChange, 50},
                                       {"peak_MB", megabytes("VmHWM:") - emptyWindow, 100}});
    }
}
BENCHMARK(TwelveDeals)->Unit(benchmark::kSecond)->Iterations(1);

/// From the end of the second game to the end of the tenth. Targets: 0.5 MB more held by the allocator, what
/// a leak would show, and 4 MB more resident.
///
/// The pictures of each screen are fetched on `engine::Texture::kFetchThreads` threads, and their pixels are
/// allocated there. The allocator keeps an area for each of those threads, and keeps the free end of each
/// resident up to its trim threshold (some 6 MB, as it follows the largest block freed), which trimming
/// does not return. Those areas fill over the first games in an order that the threads' timing decides, and
/// then stop: they added 0 to 2.8 MB after the second game, 1.4 MB in the middle, idle and loaded alike.
void TenGames(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        support::OnlineGame game;
        game.frameSeconds = 1.0 / 10;
        drawOffscreen(game.director());
        game.afterFrame = [&, frame = 0](double) mutable {
            game.services().forgetRequests();
            game.playedEffects().clear();
            game.platform().calls.clear();
            if (++frame % 10 != 0) return;
            if (game.director().draw()) game.director().view()->present(game.director().drawnAreas());
        };
        game.startAtMainMenu(1'000'000);
        sanvoria::Session::getInstance().settings.has_rated = true;
        game.platform().adsLoad = false;
        game.platform().loadedAds.clear();

        double residentAfterSecond = 0, heldAfterSecond = 0;
        for (int played = 1; played <= 10; ++played) {
            playGame(game);
            if (played != 2) continue;
            residentAfterSecond = residentAfterTidying();
            heldAfterSecond = heldMegabytes();
        }
        support::reportFigures(state, {{"growth_MB", residentAfterTidying() - residentAfterSecond, 4},
                                       {"held_growth_MB", heldMegabytes() - heldAfterSecond, 0.5}});
    }
}
BENCHMARK(TenGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
