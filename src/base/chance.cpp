#include "base/chance.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

namespace base {
namespace {

std::mutex seededLock;
std::optional<std::mt19937> seeded;

}  // namespace

unsigned drawBelow(unsigned limit) {
    {
        const std::lock_guard lock(seededLock);
        if (seeded) return std::uniform_int_distribution<unsigned>(0, limit - 1)(*seeded);
    }
    return arc4random_uniform(limit);
}

SeededChance::SeededChance(unsigned seed) {
    this->seed(seed);
}

SeededChance::~SeededChance() {
    const std::lock_guard lock(seededLock);
    seeded.reset();
}

void SeededChance::seed(unsigned seed) {
    const std::lock_guard lock(seededLock);
    seeded.emplace(seed);
}

}  // namespace base
