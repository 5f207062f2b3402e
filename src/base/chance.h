#pragma once

namespace base {

/// The one source of chance for the game: a number from 0 to `limit` - 1, drawn from the system's random
/// source. `limit` must be above 0. Safe to call from any thread.
unsigned drawBelow(unsigned limit);

/// While one exists, `drawBelow` takes its numbers from a generator started from a seed, so that a run
/// that draws the same numbers in the same order plays the same way.
class SeededChance {
public:
    static constexpr unsigned kDefaultSeed = 1;

    explicit SeededChance(unsigned seed = kDefaultSeed);
    ~SeededChance();
    SeededChance(const SeededChance&) = delete;
    SeededChance& operator=(const SeededChance&) = delete;

    /// Starts the draws again from this seed.
    void seed(unsigned seed);
};

}  // namespace base
