#pragma once

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "service/accounts/accounts.h"
#include "service/tables/table.h"

namespace service {

/// All the tables, kept in step with the clock and the accounts. A table is written down whenever it has
/// changed, within the database transaction of whoever changed it, so a new start takes up every game where
/// it stood: who sits where, the bets, the cards and the deal.
///
/// A request costs the same however many tables there are: the clock visits a table only when its phase
/// runs out or something has happened there, and the people are indexed by the tables they sit at. A table
/// that nobody sits at, with no game under way, goes from memory and from the database once nobody has
/// looked at it for `kWatchSeconds`; its id is never given out again.
class CardRoom {
public:
    /// How long a look at a table lets the one who looked speak there, and keeps an empty table. Longer
    /// than a long-poll.
    static constexpr double kWatchSeconds = 120;

    CardRoom(Database& database, Accounts& accounts, Dealer& dealer);

    /// For a change to the table: it is visited at the next `advance`. Refuses an unknown id.
    Table& table(TableId id);
    /// Null for an unknown id.
    const Table* find(TableId id) const;
    /// Where the user sits or waits for a seat, if anywhere.
    const Table* tableHosting(UserId user) const;
    /// What the user's seats may still lose in the deals under way: not his to wish away.
    Chips chipsAtStake(UserId user) const;
    /// Whether the user holds cards anywhere that are not yet scored.
    bool holdsCards(UserId user) const;
    /// The tables of that scheme that have people.
    std::vector<const Table*> runningTables(int schemeId) const;

    /// Of that scheme and not `excepted`: the user's own table, else one with people and room, else an
    /// empty one, which is kept for a while; 0 when there is none.
    TableId choose(UserId user, int schemeId, const std::vector<TableId>& excepted);
    /// A new empty table of that scheme, whose id is higher than any before, and so unknown to everyone.
    /// Refuses when every id has been given out.
    TableId open(int schemeId);

    /// Seats the user, who thereby quits any other table.
    void sit(UserId user, TableId id, int position);
    /// Also ends his watching it.
    void quit(UserId user, TableId id);

    /// The user watches the table until `kWatchSeconds` after `until`: one table at a time. Refuses an
    /// unknown id.
    const Table& look(UserId user, TableId id, double until);
    /// Whether the user sits, waits or watches there.
    bool isAt(UserId user, TableId id) const;

    /// Runs the timers that are due by `now`, hands the tables the accounts' changes, lets the accounts that
    /// are being deleted go once their cards are scored, and drops the tables that nobody needs.
    void advance(double now);
    /// The tables that the last `advance` visited, dropped ones included: the only ones that may have
    /// changed since the one before.
    const std::set<TableId>& visited() const { return visited_; }

    /// To be called before a table's `updatedAt()` is handed out, so that it is never handed out again after
    /// a restart, where a client would take the emptied table for the one it already has.
    void reserveStamp(const Table& table);

    /// What has changed since the last call is in the database.
    void committed() { unsaved_.clear(); }
    /// What has changed since `committed` is not in the database: the tables that it touched, and the table
    /// ids, are taken up again from there, as a new start takes them up. Changes nothing when it throws.
    void takeUpAgain();

    /// Empties the table, with no payment, so that nobody's chips are at stake there any more, and logs why:
    /// for a table whose game cannot go on. Its record is written at the next `advance`.
    void close(TableId id, const std::string& reason);

    /// For a graceful end: writes down how long each phase has left, as a new start gives it back. Without
    /// it a phase gets back what it had at its table's last change.
    void writeDown(double now);

private:
    struct Watch {
        TableId table;
        double until;
    };

    struct Due {
        double at;
        TableId id;
        auto operator<=>(const Due&) const = default;
    };
    /// The earliest first.
    using Agenda = std::priority_queue<Due, std::vector<Due>, std::greater<>>;

    /// Resumes the game of `play`, a table's record, unless it is empty or one that the service could not
    /// have left, which closes the table.
    void add(TableId id, int schemeId, std::int64_t stampedUntil, std::string_view play);
    /// The record's people, with what only their accounts keep.
    Table::Record withAccounts(Table::Record record);
    void save(const Table& table, double now);
    void keep(TableId id, double until);
    /// Marks the table for the next visit, and notes who is there now.
    void touch(TableId id);
    void visit(TableId id, double now);
    void schedule(TableId id, double at);
    void drop(TableId id);
    /// Lets the table go from memory alone.
    void forget(TableId id);
    void index(const Table& table);
    void followAccounts();
    void completeRetirements();
    /// The tables where the user has a seat or waits for one.
    std::vector<const Table*> placesOf(UserId user) const;

    Database& database_;
    Accounts& accounts_;
    Dealer& dealer_;
    TableId lastId_ = 0;
    std::map<TableId, Table> tables_;
    std::map<TableId, std::int64_t> stampedUntil_;
    std::unordered_map<UserId, Watch> watches_;

    std::set<TableId> inPlay_;                ///< Those with people or a game under way.
    std::set<std::pair<int, TableId>> idle_;  ///< The others, by scheme.
    std::unordered_map<TableId, double> keptUntil_;
    std::unordered_map<TableId, std::vector<UserId>> peopleAt_;
    std::unordered_map<UserId, std::vector<TableId>> placesOf_;

    Agenda agenda_;
    std::unordered_map<TableId, double> scheduled_;  ///< The one entry of the agenda that counts.
    std::set<TableId> touched_;
    std::set<TableId> visited_;
    std::set<TableId> unsaved_;  ///< Those that may have changed since the last commit.
};

}  // namespace service
