#include <benchmark/benchmark.h>

#include "base/diagnostics.h"
#include "rules/card_notation.h"
#include "rules/poker_master.h"

namespace poker {
namespace {

/// Times `work` on one random list of cards after another: too many for the branch predictor to learn.
void overRandomCards(benchmark::State& state, std::size_t cardsEach, auto work) {
    constexpr std::size_t kLists = 1 << 16;
    base::Diagnostics::setEnabled(false);

    std::mt19937 random(1);
    CardList all;
    for (std::size_t i = 0; i < kLists; ++i)
        std::ranges::copy(randomCards(cardsEach, random), std::back_inserter(all));

    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(work(Cards(all).subspan(next++ % kLists * cardsEach, cardsEach)));
}

void ClassifyFiveCards(benchmark::State& state) {
    overRandomCards(state, kHandSize, [](Cards hand) { return Poker::calculateHandBy5Cards(hand); });
}
BENCHMARK(ClassifyFiveCards);

void CompareTwoHands(benchmark::State& state) {
    overRandomCards(state, 2 * kHandSize,
                    [](Cards both) { return Poker::compare(both.first(kHandSize), both.last(kHandSize)); });
}
BENCHMARK(CompareTwoHands);

void ArrangeThirteenCards(benchmark::State& state) {
    overRandomCards(state, kArrangementSize, [](Cards dealt) {
        CardList cards(dealt.begin(), dealt.end());
        PokerMaster().makeCards(cards);
        return cards;
    });
}
BENCHMARK(ArrangeThirteenCards)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace poker
