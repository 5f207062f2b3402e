/*
 * Times a frame of a crowded offscreen screen and counts the allocations it makes. The sprites and
 * labels are added once and a first frame is run; each iteration then sets the labels' texts
 * again, steps, draws and presents. The time includes presenting, the allocation count does not.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "base/format.h"
#include "game/widgets/motions.h"
#include "support/game_driver.h"

namespace {

/// Target: 0.5 ms, with presenting. Laying a label out allocates, so no allocations also means that no
/// unchanged label was laid out again.
void FrameOf300SpritesAnd40Labels(benchmark::State& state) {
    support::GameDriver game;
    game.director().setViewOptions({.kind = engine::ViewOptions::Kind::Offscreen, .drawsOnlyChanges = true});
    sanvoria::Screen& screen = game.showBackdrop();
    for (int index = 0; index < 300; ++index) {
        // Only the column is whole: card 21 lands at x 32, y 78.75, so rows slope.
        auto& card = screen.addPicture(base::format("card%d.png", index % 52),
                                       {.at = {index % 20 * 32.0F, index / 20.0F * 75}, .scale = 0.3F});
        card.setRotation(static_cast<float>(index));
        // Thirty cards keep moving, so frames go on having changes to draw.
        if (index % 10 == 0) card.run(engine::repeatForever(engine::moveBy(1e6, {100, 0})));
    }
    std::vector<engine::Label*> labels;
    for (int index = 0; index < 40; ++index) {
        const auto style =
            index % 2 ? sanvoria::TextStyle{.size = 24} : sanvoria::TextStyle{"fonts/balance.fnt"};
        labels.push_back(&screen.addLabel("$2,000,000", style, {.at = {320, index * 28.0F}}));
    }
    // Keeps the first frame's allocations out of the count.
    game.step();
    game.capture();

    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Adds the difference: 1,000 before and 1,003 after count as 3, on this thread alone.
        allocations -= support::allocationCount();
        for (engine::Label* label : labels) label->setText("$2,000,000");
        game.step();
        const bool drawn = game.director().draw();
        allocations += support::allocationCount();
        if (drawn) game.director().view()->present(game.director().drawnAreas());
    }
    // Divided by the iterations: 600 over 300 frames shows as 2.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameOf300SpritesAnd40Labels)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
