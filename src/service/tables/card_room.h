#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "service/accounts/accounts.h"
#include "service/tables/table.h"

namespace service {

/// All the tables, kept in step with the clock and the accounts. Only a table's id and scheme outlive the
/// process; who sits where and a deal in progress do not.
class CardRoom {
public:
    /// How long a look at a table lets the one who looked speak there. Longer than a long-poll.
    static constexpr double kWatchSeconds = 120;

    CardRoom(Database& database, Accounts& accounts, Dealer& dealer);

    /// Refuses an unknown id.
    Table& table(TableId id);
    /// Where the user sits or waits for a seat, if anywhere.
    Table* tableHosting(UserId user);
    /// What the user's seats may still lose in the deals under way: not his to wish away.
    Chips chipsAtStake(UserId user) const;
    /// Whether the user holds cards anywhere that are not yet scored.
    bool holdsCards(UserId user) const;
    /// The tables of that scheme that have people.
    std::vector<const Table*> runningTables(int schemeId) const;

    /// Of that scheme and not `excepted`: the user's own table, else one with people and room, else an
    /// empty one.
    TableId choose(UserId user, int schemeId, const std::vector<TableId>& excepted);

    /// Seats the user, who thereby quits any other table.
    void sit(UserId user, TableId id, int position);
    /// Also ends his watching it.
    void quit(UserId user, TableId id);

    /// The user watches the table until `kWatchSeconds` after `until`: one table at a time. Refuses an
    /// unknown id.
    void look(UserId user, TableId id, double until);
    /// Whether the user sits, waits or watches there.
    bool isAt(UserId user, TableId id) const;

    /// Runs the tables' timers, hands them the accounts' changes, and lets the accounts that are being
    /// deleted go once their cards are scored.
    void advance();

    /// To be called before a table's `updatedAt()` is handed out, so that it is never handed out again after
    /// a restart, where a client would take the emptied table for the one it already has.
    void reserveStamp(const Table& table);

private:
    struct Watch {
        TableId table;
        double until;
    };

    void add(TableId id, int schemeId, std::int64_t stampedUntil);
    void followAccounts();
    void completeRetirements();

    Database& database_;
    Accounts& accounts_;
    Dealer& dealer_;
    std::map<TableId, Table> tables_;
    std::map<TableId, std::int64_t> stampedUntil_;
    std::unordered_map<UserId, Watch> watches_;
};

}  // namespace service
