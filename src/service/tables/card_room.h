#pragma once

#include <map>
#include <vector>

#include "service/accounts/accounts.h"
#include "service/tables/table.h"

namespace service {

/// All the tables, kept in step with the clock and the accounts. Only a table's id and scheme outlive the
/// process; who sits where and a deal in progress do not.
class CardRoom {
public:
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
    void quit(UserId user, TableId id);

    /// Runs the tables' timers, hands them the accounts' changes, and lets the accounts that are being
    /// deleted go once their cards are scored.
    void advance();

    /// To be called before a table's `updatedAt()` is handed out, so that it is never handed out again after
    /// a restart, where a client would take the emptied table for the one it already has.
    void reserveStamp(const Table& table);

private:
    void add(TableId id, int schemeId, std::int64_t stampedUntil);
    void followAccounts();
    void completeRetirements();

    Database& database_;
    Accounts& accounts_;
    Dealer& dealer_;
    std::map<TableId, Table> tables_;
    std::map<TableId, std::int64_t> stampedUntil_;
};

}  // namespace service
