#include "base/chance.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

namespace base {
namespace {

std::mutex seededLock;
std::optional<std::mt19937> seeded;

/// The system's source costs a system call for each draw, as much as arranging a hand; a few hundred bytes
/// of it at a time cost one call for many draws.
class SystemWords {
public:
    std::uint32_t next() {
        if (next_ == words_.size()) {
            arc4random_buf(words_.data(), sizeof(words_));
            next_ = 0;
        }
        return words_[next_++];
    }

private:
    std::array<std::uint32_t, 64> words_{};
    std::size_t next_ = words_.size();
};

thread_local SystemWords systemWords;

}  // namespace

unsigned drawBelow(unsigned limit) {
    {
        const std::lock_guard lock(seededLock);
        if (seeded) return std::uniform_int_distribution<unsigned>(0, limit - 1)(*seeded);
    }
    // The lowest 2^32 mod limit words would make the smaller numbers likelier, so they are drawn again.
    const std::uint32_t bound = static_cast<std::uint32_t>(limit);
    const std::uint32_t skipped = (0U - bound) % bound;
    for (;;) {
        if (const std::uint32_t word = systemWords.next(); word >= skipped) return word % bound;
    }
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
