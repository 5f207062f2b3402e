// The whole game, played by taps and drawn without a display. The frames' times include presenting, and a
// frame with nothing new to show costs only its update, as in the real loop.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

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
    explicit FrameMeter(support::Stage& stage) : director_(stage.director()) {
        stage.afterFrame = [this](double updateSeconds) { finishFrame(updateSeconds); };
    }

    void report(benchmark::State& state) const {
        state.counters["mean_ms"] = 1000 * total_ / frames_;
        state.counters["worst_at_table_ms"] = 1000 * worstAtTable_;
        state.counters["worst_change_ms"] = 1000 * worstChange_;
    }

private:
    void finishFrame(double updateSeconds) {
        const auto start = Clock::now();
        if (director_.draw()) director_.view()->present(director_.drawnAreas());
        const double seconds = updateSeconds + secondsSince(start);

        total_ += seconds;
        ++frames_;
        const engine::Node* scene = director_.runningScene();
        if (std::exchange(lastScene_, scene) != scene) {
            worstChange_ = std::max(worstChange_, seconds);
        } else if (dynamic_cast<const sanvoria::GameScene*>(scene)) {
            worstAtTable_ = std::max(worstAtTable_, seconds);
        }
    }

    Director& director_;
    const engine::Node* lastScene_ = nullptr;
    double total_ = 0;
    int frames_ = 0;
    double worstAtTable_ = 0;
    double worstChange_ = 0;
};

/// Targets: 0.5 ms a frame, 16 ms at worst at the table, 50 ms at a change of screen, and 100 MB above an
/// empty window. The services are the real ones, on their threads and over HTTPS.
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
        game.beforeFrame = [] { engine::MainThread::getInstance().waitForTask(0.003); };
        FrameMeter meter(game);
        signUp(game);
        playGame(game);
        meter.report(state);
        state.counters["peak_MB"] = megabytes("VmHWM:") - emptyWindow;
    }
}
BENCHMARK(TwelveDeals)->Unit(benchmark::kSecond)->Iterations(1);

/// Target: 2 MB from the end of the second game to the end of the tenth.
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

        double afterSecond = 0;
        for (int played = 1; played <= 10; ++played) {
            playGame(game);
            if (played == 2) afterSecond = residentAfterTidying();
        }
        state.counters["growth_MB"] = residentAfterTidying() - afterSecond;
    }
}
BENCHMARK(TenGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
