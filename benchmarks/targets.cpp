/*
 * Turns every figure into a counter and collects those above their targets in the label; a value
 * equal to its target passes.
 */
#include "targets.h"

#include <sstream>

void support::reportFigures(benchmark::State& state, const std::vector<Figure>& figures) {
    std::ostringstream missed;
    missed.precision(4);
    for (const Figure& figure : figures) {
        state.counters[figure.name] = figure.value;
        if (figure.value > figure.target)
            missed << ' ' << figure.name << ' ' << figure.value << " > " << figure.target;
    }
    state.SetLabel(missed.view().empty() ? "targets met" : "missed:" + missed.str());
}
