#include <benchmark/benchmark.h>

#include "engine/graphics/image.h"
#include "support/png_file.h"

namespace {

using namespace std::string_literals;
using support::PngFile;

/// A stranger's picture of a few hundred kilobytes, most of them text chunks that each unpack to nearly two
/// megabytes. Target: 50 ms at most, however many chunks.
void ReadPngOfCompressedTexts(benchmark::State& state) {
    const std::string text =
        PngFile::chunk("zTXt", "Comment\0\0"s + PngFile::deflated(std::string(1'900'000, ' ')));
    std::string texts;
    for (int chunk = 0; chunk < state.range(); ++chunk) texts += text;
    const PngFile file{.width = 64, .height = 64, .beforeData = texts};
    const std::string bytes = file.bytes(std::string(64 * (1 + 64 * 4), '\0'));
    for (auto _ : state) benchmark::DoNotOptimize(engine::decodeImage(bytes).value());
    state.counters["kilobytes"] = static_cast<double>(bytes.size()) / 1000;
}
BENCHMARK(ReadPngOfCompressedTexts)->ArgName("chunks")->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

/// A picture of one pixel whose data unpacks to 200 megabytes more. Target: as quick as the pixel alone.
void ReadPngOfDataBeyondItsPixels(benchmark::State& state) {
    const std::string bytes = PngFile{}.bytes(std::string(1 + 4 + 200'000'000, '\0'));
    for (auto _ : state) benchmark::DoNotOptimize(engine::decodeImage(bytes).value());
    state.counters["kilobytes"] = static_cast<double>(bytes.size()) / 1000;
}
BENCHMARK(ReadPngOfDataBeyondItsPixels)->Unit(benchmark::kMillisecond);

}  // namespace
