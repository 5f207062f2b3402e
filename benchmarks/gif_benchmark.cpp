#include <benchmark/benchmark.h>

#include "base/diagnostics.h"
#include "engine/graphics/image.h"
#include "game/web/gif/gif_builder.h"
#include "game/web/gif/gif_to_png.h"

namespace sanvoria::gif {
namespace {

/// Noise is the hardest picture both to expand and to compress.
void ConvertGifOf200By200(benchmark::State& state) {
    base::Diagnostics::setEnabled(false);
    const auto colorCount = static_cast<int>(state.range());
    const std::string bytes = GifBuilder(hues(colorCount)).image(noise(200, 200, colorCount)).bytes();
    for (auto _ : state) benchmark::DoNotOptimize(pngFromGif(bytes).value());
}
BENCHMARK(ConvertGifOf200By200)->ArgName("colors")->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);

/// The most pixels that a GIF may hold, in one frame too large for a player's picture: from a stranger, it is
/// refused before it is written. Target: well within a second, as other pictures may wait for the thread.
void RefuseGifOf4000By4000AsAPlayersPicture(benchmark::State& state) {
    base::Diagnostics::setEnabled(false);
    const auto colorCount = static_cast<int>(state.range());
    const std::string bytes = GifBuilder(hues(colorCount)).image(noise(4000, 4000, colorCount)).bytes();
    InterlaceChoice interlacing;
    const auto mostPixels = static_cast<std::int64_t>(engine::kMostPicturePixels);
    for (auto _ : state) benchmark::DoNotOptimize(pngFromGif(bytes, interlacing, mostPixels));
    state.counters["kilobytes"] = static_cast<double>(bytes.size()) / 1000;
}
BENCHMARK(RefuseGifOf4000By4000AsAPlayersPicture)
    ->ArgName("colors")
    ->Arg(2)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sanvoria::gif
