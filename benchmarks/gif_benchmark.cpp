#include <benchmark/benchmark.h>

#include "base/diagnostics.h"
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

}  // namespace
}  // namespace sanvoria::gif
