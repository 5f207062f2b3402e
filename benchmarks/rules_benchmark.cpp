// Each rules benchmark also reports "floors": its time over that of the floor, a loop that reads the same
// five codes through a table of the deck and adds them up. The floor runs in the same run, in turns with the
// benchmark, each turn as long as the benchmark's last, so that both meet the same load; both count processor
// time, as a busy machine stretches waiting more than working. Targets: 2.5 floors for the hand type, 6 for a
// comparison of two hands, 20 for the points of two arrangements and 3,000 for arranging.
//
// The floor holds its ground under load: each figure below held beside five to sixteen busy processes.
// Ranking a hand for a comparison reads a word for each card, then two bits of its type key by the ranks that
// it holds and by those that it holds twice, and then its rule by that key, each read waiting on the one
// before it, where the floor's five reads stand side by side; around them are some fifty steps that count the
// ranks and mask them. Two hands and their comparison take 5.2 to 5.5 floors, not 5: what is left is the
// counting itself, and a table for the shared suit in place of its test saved no time that shows.
// Arranging ranks each of the 1,287 fives of the thirteen cards as one card added to the four before it, in
// registers, three quarters of its time; one list of the fives, read in a single loop, was slower, as each
// five read its four back from memory. Then it files only the backs of the strongest type, the one that it
// chooses from, reads the middles that they leave, files those of the chosen back and deals the front:
// 2,800 to 2,900 floors.

#include <benchmark/benchmark.h>

#include <ctime>
#include <numeric>

#include "allocation_count.h"
#include "base/diagnostics.h"
#include "rules/card_notation.h"
#include "rules/poker_master.h"
#include "targets.h"

namespace poker {
namespace {

/// The processor time of this program, which runs one thread while it measures.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

constexpr std::size_t kLists = 1 << 16;

/// One random list of cards after another: too many for the branch predictor to learn.
CardList randomLists(std::size_t cardsEach) {
    std::mt19937 random(1);
    CardList all;
    for (std::size_t i = 0; i < kLists; ++i)
        std::ranges::copy(randomCards(cardsEach, random), std::back_inserter(all));
    return all;
}

/// Seconds per call of `work` over `calls` lists of `all`, `cardsEach` cards apart.
double secondsEach(const CardList& all, std::size_t cardsEach, std::int64_t calls, auto work) {
    const double start = processorSeconds();
    for (std::int64_t next = 0; next < calls; ++next) {
        const auto list = Cards(all).subspan(static_cast<std::size_t>(next) % kLists * cardsEach, cardsEach);
        benchmark::DoNotOptimize(work(list));
    }
    return (processorSeconds() - start) / static_cast<double>(calls);
}

double floorSeconds(std::int64_t calls) {
    static const CardList hands = randomLists(kHandSize);
    static const auto kTable = [] {
        std::array<std::uint64_t, kDeckSize> table{};
        std::iota(table.begin(), table.end(), 1);
        return table;
    }();
    return secondsEach(hands, kHandSize, calls, [](Cards hand) {
        std::uint64_t sum = 0;
        for (const CardCode code : take<kHandSize>(hand)) sum += kTable[static_cast<std::size_t>(code)];
        return sum;
    });
}

/// Times `work` on one random list after another, and reports its time in floors against `targetFloors`, and
/// its allocations.
void overRandomCards(benchmark::State& state, double targetFloors, std::size_t cardsEach, auto work) {
    base::Diagnostics::setEnabled(false);
    const CardList all = randomLists(cardsEach);

    // A turn of the benchmark grows until it lasts a millisecond; the floor's turn lasts as long.
    constexpr double kTurnSeconds = 1e-3;
    constexpr std::int64_t kFewestFloorCalls = 1 << 10;
    double floorEach = floorSeconds(kFewestFloorCalls), floorTotal = 0, workTotal = 0;
    std::int64_t floorCalls = 0, calls = 0, turn = 16, inTurn = 0;

    const std::int64_t allocations = support::allocationCount();
    double turnStart = processorSeconds();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            work(Cards(all).subspan(static_cast<std::size_t>(calls) % kLists * cardsEach, cardsEach)));
        ++calls;
        if (++inTurn < turn) continue;

        state.PauseTiming();
        const double turnSeconds = processorSeconds() - turnStart;
        workTotal += turnSeconds;
        if (turnSeconds < kTurnSeconds) turn *= 2;
        const auto floorTurn =
            std::max(kFewestFloorCalls, static_cast<std::int64_t>(turnSeconds / floorEach));
        floorTotal += floorSeconds(floorTurn) * static_cast<double>(floorTurn);
        floorCalls += floorTurn;
        floorEach = floorTotal / static_cast<double>(floorCalls);
        inTurn = 0;
        state.ResumeTiming();
        turnStart = processorSeconds();
    }
    workTotal += processorSeconds() - turnStart;

    const auto perCall = [calls](double total) { return total / static_cast<double>(calls); };
    state.counters["allocations"] = perCall(static_cast<double>(support::allocationCount() - allocations));
    state.counters["floorNs"] = floorEach * 1e9;
    support::reportFigures(state, {{"floors", perCall(workTotal) / floorEach, targetFloors}});
}

void ClassifyFiveCards(benchmark::State& state) {
    overRandomCards(state, 2.5, kHandSize, [](Cards hand) { return Poker::calculateHandBy5Cards(hand); });
}
BENCHMARK(ClassifyFiveCards);

void CompareTwoHands(benchmark::State& state) {
    overRandomCards(state, 6, 2 * kHandSize, [](Cards both) {
        return Poker::compare(both.first(kHandSize), both.last(kHandSize), StraightRanking::A2345Low);
    });
}
BENCHMARK(CompareTwoHands);

void CompareTwoArrangements(benchmark::State& state) {
    overRandomCards(state, 20, 2 * kArrangementSize, [](Cards both) {
        return Poker::compareAll(both.first(kArrangementSize), both.last(kArrangementSize),
                                 StraightRanking::A2345Low);
    });
}
BENCHMARK(CompareTwoArrangements);

void ArrangeThirteenCards(benchmark::State& state) {
    overRandomCards(state, 3000, kArrangementSize, [](Cards dealt) {
        CardList cards(dealt.begin(), dealt.end());
        PokerMaster(StraightRanking::A2345Low).makeCards(cards);
        return cards;
    });
}
BENCHMARK(ArrangeThirteenCards)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace poker
