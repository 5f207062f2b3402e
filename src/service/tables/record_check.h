#pragma once

#include <functional>
#include <optional>
#include <string>

#include "service/tables/table.h"

namespace service {

/// What a table's record is held against on a new start: the accounts as they stand, and the tables taken
/// up before it.
struct RecordWitness {
    poker::TableScheme scheme;
    /// The account, a retired one included; null for one that is gone.
    std::function<std::optional<User>(UserId)> account;
    /// What the user's seats at the other tables have at stake.
    Table::HeldElsewhere heldElsewhere;
    /// Whether the user sits or waits at another table.
    std::function<bool(UserId)> isHostedElsewhere;
};

/// Why the service could not have left this record, or null when it could have: every dealt seat holds
/// thirteen different cards, no card is dealt twice, no account sits twice, each seat is its account's, a
/// declared natural is formed, the bets keep to the scheme and the seats, the chips to the balances, and
/// the stamps to their range.
std::optional<std::string> flawIn(const Table::Record& record, const RecordWitness& witness);

}  // namespace service
