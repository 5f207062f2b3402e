#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace support {

/// A figure that a benchmark prints, and the most that it may be.
struct Figure {
    std::string name;
    double value;
    double target;
};

/// Prints each figure as a counter, and labels the benchmark with those above their targets: `scripts/bench`
/// fails when a label says "missed".
void reportFigures(benchmark::State& state, const std::vector<Figure>& figures);

}  // namespace support
