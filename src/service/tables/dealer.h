#pragma once

#include "rules/card.h"

namespace service {

/// All the chance there is at the tables. This one is cryptographic; tests bring a predictable one.
class Dealer {
public:
    virtual ~Dealer() = default;

    /// All 52 cards: the first thirteen go to seat 0, the next to seat 1, and so on.
    virtual poker::CardList shuffle();

    /// A number from 0 to `limit` - 1.
    virtual unsigned pickBelow(unsigned limit);
};

}  // namespace service
