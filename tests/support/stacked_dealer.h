#pragma once

#include <array>
#include <deque>
#include <random>

#include "service/tables/dealer.h"
#include "service/tables/seat.h"

namespace support {

/// A dealer whose deals are the same on every run, and can be chosen.
class StackedDealer : public service::Dealer {
public:
    void seed(unsigned seed) { random_.seed(seed); }

    /// Queues one deal, in which each seat gets these cards in this order. A seat with fewer than thirteen is
    /// filled up from the shuffled rest.
    void stack(const std::array<poker::CardList, service::kSeatCount>& hands) { deals_.push_back(hands); }

    poker::CardList shuffle() override;
    unsigned pickBelow(unsigned limit) override { return random_() % limit; }

private:
    std::mt19937 random_;
    std::deque<std::array<poker::CardList, service::kSeatCount>> deals_;
};

}  // namespace support
