/*
 * Runs the card tables in memory and writes their state to the database as it changes. Calls from
 * outside change a table and mark it as touched; `advance` adds the tables whose time has come,
 * then visits them all, and a visit plays the table on, saves it, and either schedules the next
 * visit or drops the table. Account changes reach the tables through `followAccounts`. The index
 * of people by table is what answers questions about one user, so it has to be refreshed after
 * whatever changes who is at a table. `committed` and `takeUpAgain` tell the room how the
 * surrounding transaction ended.
 */
#include "service/tables/card_room.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "base/clock.h"
#include "base/log.h"
#include "service/refusal.h"
#include "service/tables/record_check.h"
#include "service/tables/table_record.h"

namespace service {
namespace {

/// Time stamps are reserved by the batch, to spare the database a write for every change.
constexpr std::int64_t kStampsPerBatch = 600;

/// The ids that a caller asks to avoid, looked up quickly however many he names.
class Avoided {
public:
    explicit Avoided(std::vector<TableId> ids) : ids_(std::move(ids)) { std::ranges::sort(ids_); }

    bool contains(TableId id) const { return std::ranges::binary_search(ids_, id); }

private:
    std::vector<TableId> ids_;
};

/// A number outside the ids, which only an old release could have written, leaves none to give out.
TableId lastTableId(Database& database) {
    // The number is read with 64 bits, so that one too large for an id is seen by the range check
    // instead of being cut down to a plausible id. The migration that makes this table also gives
    // it its row.
    const std::int64_t lastId =
        database.first("SELECT last_id FROM table_numbering", {}, &Row::int64).value();
    const bool isAnId = lastId >= 0 && lastId <= std::numeric_limits<TableId>::max();
    // The highest id stands for "none left": `open` compares with it and refuses.
    return isAnId ? static_cast<TableId>(lastId) : std::numeric_limits<TableId>::max();
}

}  // namespace

CardRoom::CardRoom(Database& database, Accounts& accounts, Dealer& dealer)
    : database_(database), accounts_(accounts), dealer_(dealer) {
    // All rows are read before the first `add`, which may itself write to `card_tables` when a
    // record is flawed.
    const auto known =
        database_.all("SELECT id, scheme_id, stamped_until, play FROM card_tables", {}, [](Row& row) {
            // Braces evaluate their elements from left to right, which `Row` relies on to match
            // values with columns. The arguments of an ordinary function call have no such order.
            return std::tuple{row.int32(), row.int32(), row.int64(), row.text()};
        });
    // Those who were there may come back to an empty one for a while; the others play on.
    for (const auto& [id, schemeId, stampedUntil, play] : known) add(id, schemeId, stampedUntil, play);
    lastId_ = lastTableId(database_);
    accounts_.resumeRetirements();  // Each goes once the cards that it holds are scored.
}

// Reads everything from the database before it touches the memory, so a failed read leaves the
// room as it was. A table opened since the last commit has no row, so it is just forgotten, and
// `lastId_` goes back with it. A table dropped since then has its row again and returns.
void CardRoom::takeUpAgain() {
    using Kept = std::tuple<TableId, int, std::int64_t, std::string>;
    std::vector<Kept> kept;
    for (const TableId id : unsaved_) {
        const auto row = database_.first(
            "SELECT scheme_id, stamped_until, play FROM card_tables WHERE id = ?", {id}, [&](Row& row) {
                return Kept{id, row.int32(), row.int64(), row.text()};
            });
        if (row) kept.push_back(*row);
    }
    const TableId lastId = lastTableId(database_);
    // All of them first, so that each is read back beside the others as the database has them.
    for (const TableId id : unsaved_) forget(id);
    for (const auto& [id, schemeId, stampedUntil, play] : kept) add(id, schemeId, stampedUntil, play);
    lastId_ = lastId;
    accounts_.resumeRetirements();
    unsaved_.clear();
}

// Marks the table before the caller has changed it, since nothing is heard of the change itself.
// The index of people is still the old one afterwards: `touch` or the next visit refreshes it.
Table& CardRoom::table(TableId id) {
    const auto found = tables_.find(id);
    require(found != tables_.end(), Fault::NotFound, "no such table");
    touched_.insert(id);
    unsaved_.insert(id);
    return found->second;
}

const Table* CardRoom::find(TableId id) const {
    const auto found = tables_.find(id);
    return found == tables_.end() ? nullptr : &found->second;
}

const Table* CardRoom::tableHosting(UserId user) const {
    for (const Table* table : placesOf(user)) {
        if (table->hosts(user)) return table;
    }
    return nullptr;
}

Chips CardRoom::chipsAtStake(UserId user) const {
    Chips stake = 0;
    for (const Table* table : placesOf(user)) stake += table->chipsAtStake(user);
    return stake;
}

bool CardRoom::holdsCards(UserId user) const {
    return std::ranges::any_of(placesOf(user), [&](const Table* table) { return table->holdsCards(user); });
}

// A table in `inPlay_` may have a game under way but nobody there, hence the question for people.
// The pointers hold while other tables come and go, as a `std::map` does not move its entries.
std::vector<const Table*> CardRoom::runningTables(int schemeId) const {
    std::vector<const Table*> running;
    for (const TableId id : inPlay_) {
        const Table& table = tables_.at(id);
        if (table.scheme().id == schemeId && table.hasPeople()) running.push_back(&table);
    }
    return running;
}

TableId CardRoom::choose(UserId user, int schemeId, const std::vector<TableId>& excepted) {
    const Avoided avoided(excepted);
    const auto fits = [&](const Table& table) {
        return table.scheme().id == schemeId && !avoided.contains(table.id());
    };

    // His own table is not asked for room, as he is there already.
    if (const Table* own = tableHosting(user); own && fits(*own)) return own->id();
    for (const TableId id : inPlay_) {
        const Table& table = tables_.at(id);
        if (fits(table) && table.hasPeople() && table.hasRoom()) return id;
    }
    // The pairs are sorted by scheme, then by id. With (1, 7), (2, 3) and (2, 9) idle, scheme 2
    // starts at (2, 3), and gets table 9 if 3 is to be avoided.
    for (auto idle = idle_.lower_bound({schemeId, 0}); idle != idle_.end() && idle->first == schemeId;
         ++idle) {
        if (avoided.contains(idle->second)) continue;
        keep(idle->second, base::now());
        return idle->second;
    }
    return 0;
}

TableId CardRoom::open(int schemeId) {
    if (lastId_ == std::numeric_limits<TableId>::max()) {
        base::logErrorOnce("service", "every table id has been given out: no new table can be opened");
        throw Refusal(Fault::Unavailable, "no new table can be opened");
    }
    const TableId id = lastId_ + 1;
    // The row and the numbering change together, and the memory only after both: a failed write
    // leaves `lastId_` and the tables as they were.
    database_.transaction([&] {
        database_.run("INSERT INTO card_tables (id, scheme_id, stamped_until) VALUES (?, ?, 0)",
                      {id, schemeId});
        database_.run("UPDATE table_numbering SET last_id = ?", {id});
    });
    lastId_ = id;
    unsaved_.insert(id);
    add(id, schemeId, 0, {});
    return id;
}

void CardRoom::sit(UserId user, TableId id, int position) {
    Table& chosen = table(id);
    // Looked up before he sits down, while the index still tells where he was. The new seat is
    // taken before the old one is given up, so a `sit` that throws costs him nothing.
    const Table* former = tableHosting(user);
    chosen.sit(accounts_.get(user), position);
    touch(id);
    if (former && former != &chosen) {
        table(former->id()).quit(user);
        touch(former->id());
    }
}

void CardRoom::quit(UserId user, TableId id) {
    // Unlike `table`, this takes an unknown id in silence: whoever quits a table that has been
    // dropped is already gone from it.
    if (!tables_.contains(id)) return;
    table(id).quit(user);
    touch(id);
    if (const auto watch = watches_.find(user); watch != watches_.end() && watch->second.table == id)
        watches_.erase(watch);
}

const Table& CardRoom::look(UserId user, TableId id, double until) {
    const Table* looked = find(id);
    require(looked != nullptr, Fault::NotFound, "no such table");
    watches_[user] = {id, until};
    keep(id, until);
    return *looked;
}

bool CardRoom::isAt(UserId user, TableId id) const {
    const Table* table = find(id);
    if (!table) return false;
    if (table->hosts(user)) return true;
    const auto watch = watches_.find(user);
    // A watch that has run out stays in the map, so its time is checked here. One with `until` at
    // 1000 counts up to and including 1120.
    return watch != watches_.end() && watch->second.table == id &&
           base::now() <= watch->second.until + kWatchSeconds;
}

void CardRoom::advance(double now) {
    visited_.clear();
    followAccounts();
    while (!agenda_.empty() && agenda_.top().at <= now) {
        const Due due = agenda_.top();
        agenda_.pop();
        const auto entry = scheduled_.find(due.id);
        if (entry == scheduled_.end() || entry->second != due.at) continue;  // Put off since.
        scheduled_.erase(entry);
        touched_.insert(due.id);
    }
    // One table is taken out at a time, because a visit may touch others. A failed visit goes on
    // the agenda for `now`, and as the due entries have been taken off above, it waits there for
    // the next call.
    const auto visitTouched = [&] {
        while (!touched_.empty()) visit(touched_.extract(touched_.begin()).value(), now);
    };
    visitTouched();
    completeRetirements();  // An account that goes quits wherever it still sits.
    visitTouched();
}

void CardRoom::reserveStamp(const Table& table) {
    std::int64_t& reserved = stampedUntil_[table.id()];
    if (table.updatedAt() <= reserved) return;
    // With 0 reserved, a stamp of 1000 writes 1600, and the next write comes with a stamp of 1601
    // or later.
    const std::int64_t until = table.updatedAt() + kStampsPerBatch;
    database_.run("UPDATE card_tables SET stamped_until = ? WHERE id = ?", {until, table.id()});
    reserved = until;
}

void CardRoom::writeDown(double now) {
    for (const TableId id : inPlay_) save(tables_.at(id), now);
}

// Builds the table, then resumes its game if the record holds up. The callbacks keep `this`, so
// the room must stay at its address while it has tables.
void CardRoom::add(TableId id, int schemeId, std::int64_t stampedUntil, std::string_view play) {
    const auto pay = [this](const std::vector<Payment>& payments) { accounts_.pay(payments); };
    const auto heldElsewhere = [this, id](UserId user) {
        Chips held = 0;
        for (const Table* other : placesOf(user)) {
            if (other->id() != id) held += other->chipsAtStake(user);
        }
        return held;
    };
    const poker::TableScheme scheme(schemeId);
    Table& table =
        tables_.try_emplace(id, id, scheme, dealer_, pay, heldElsewhere, stampedUntil).first->second;
    stampedUntil_[id] = stampedUntil;
    const double now = base::now();
    if (!play.empty()) {
        const std::optional<Table::Record> record = readRecord(play);
        // The check must come before `index(table)`: `isHostedElsewhere` does not leave out this
        // table, and is right only while its people are not indexed yet. Tables added earlier
        // count as elsewhere, those still to be added do not.
        const RecordWitness witness{
            .scheme = scheme,
            .account = [this](UserId user) { return accounts_.findHolder(user); },
            .heldElsewhere = heldElsewhere,
            .isHostedElsewhere = [this](UserId user) { return tableHosting(user) != nullptr; }};
        std::optional<std::string> flaw = record ? flawIn(*record, witness) : "it is no whole record";
        if (!flaw && stampedUntil > Table::kLatestStamp) flaw = "its stamps are past the last one";
        // A flawed record costs this one table its game and does not stop the start. The emptied
        // table is saved at once, over the record that was turned down.
        if (flaw) {
            close(id, *flaw);
            save(table, now);
        } else {
            table.resume(withAccounts(*record), now);
        }
    }
    index(table);
    keep(id, now);
    if (table.isIdle()) {
        idle_.emplace(schemeId, id);
        schedule(id, keptUntil_[id]);
    } else {
        inPlay_.insert(id);
        schedule(id, table.deadline());
    }
}

void CardRoom::close(TableId id, const std::string& reason) {
    Table& table = tables_.at(id);
    table.clear();
    const std::string what = "table " + std::to_string(id) + " is closed, with nobody's chips at stake: ";
    base::logError("service", what + reason);
    touch(id);
}

// Works on its own copy of the record. Robots, and people whose account is not found, stay as the
// record has them.
Table::Record CardRoom::withAccounts(Table::Record record) {
    const auto fillIn = [&](User& user) {
        if (user.id <= kRobotId) return;
        const std::optional<User> account = accounts_.findHolder(user.id);
        if (!account) return;
        forEachField(
            [](std::string_view, Audience audience, auto& kept, const auto& known) {
                // What is meant for `Audience::Table` stays as it was written down with the game;
                // the other fields come from the account as it is now.
                if (audience != Audience::Table) kept = known;
            },
            user, *account);
    };
    for (Seats* seats : {&record.seats, &record.scoredSeats}) {
        for (Seat& seat : *seats) {
            fillIn(seat.user);
            if (seat.waiting) fillIn(*seat.waiting);
        }
    }
    return record;
}

void CardRoom::save(const Table& table, double now) {
    database_.run("UPDATE card_tables SET play = ? WHERE id = ?",
                  {writeRecord(table.record(now)), table.id()});
}

/// An idle table is looked over again when its time is up, and goes unless it has been kept longer.
void CardRoom::keep(TableId id, double until) {
    // A new entry starts at 0, and a later call never shortens the time: a look until 100 keeps
    // the table until 220, and one until 50 after it changes nothing.
    double& kept = keptUntil_[id];
    kept = std::max(kept, until + kWatchSeconds);
}

void CardRoom::touch(TableId id) {
    touched_.insert(id);
    unsaved_.insert(id);
    index(tables_.at(id));
}

void CardRoom::visit(TableId id, double now) {
    const auto found = tables_.find(id);
    if (found == tables_.end()) return;
    Table& table = found->second;
    visited_.insert(id);
    unsaved_.insert(id);
    // The inner `try` closes a table whose state is broken, and the save below then writes the
    // emptied table. The outer one takes in whatever else fails, the save included. Catching a
    // `StorageFailure` here does not rescue an open transaction, which `Database` fails all the
    // same.
    try {
        try {
            table.advance(now);
        } catch (const std::logic_error& error) {
            close(id, error.what());  // A state that no second try can mend, which moves no chips.
        }
        save(table, now);
    } catch (const std::exception& error) {
        base::logErrorOnce("service", error.what());  // It tries again at the next tick; the others play on.
        schedule(id, now);
        return;
    }
    index(table);
    // Somebody who was charged here may have moved on to another table that is due.
    followAccounts();

    const std::pair<int, TableId> byScheme{table.scheme().id, id};
    if (!table.isIdle()) {
        idle_.erase(byScheme);
        inPlay_.insert(id);
        return schedule(id, table.deadline());
    }
    inPlay_.erase(id);
    idle_.insert(byScheme);
    // `look` lengthens the time without a new agenda entry, so the visit at the old time finds it
    // here and puts the table off.
    if (keptUntil_[id] > now) return schedule(id, keptUntil_[id]);
    try {
        drop(id);
    } catch (const std::exception& error) {
        base::logErrorOnce("service", error.what());
        schedule(id, now + kWatchSeconds);
    }
}

// An entry cannot be taken out of the middle of the agenda, so `scheduled_` tells which one
// counts. If a table due at 10 is put off to 30, both entries stay; the first is popped at 10,
// does not match 30 and is passed over.
void CardRoom::schedule(TableId id, double at) {
    // An infinite time means that no timer is running. Any entry left on the agenda then matches
    // nothing.
    if (!std::isfinite(at)) {
        scheduled_.erase(id);
        return;
    }
    const auto [entry, isNew] = scheduled_.try_emplace(id, at);
    if (!isNew && entry->second == at) return;
    entry->second = at;
    agenda_.push({at, id});
}

/// Its chat goes with it: the id is not given out again.
void CardRoom::drop(TableId id) {
    // The messages refer to the table, so they go first. The memory follows once the transaction
    // has returned; if it throws, the table is still whole and `visit` tries again later.
    database_.transaction([&] {
        database_.run("DELETE FROM messages WHERE table_id = ?", {id});
        database_.run("DELETE FROM card_tables WHERE id = ?", {id});
    });
    // `forget` leaves this mark alone, and through it `takeUpAgain` finds the table if the
    // deletion is undone.
    unsaved_.insert(id);
    forget(id);
}

void CardRoom::forget(TableId id) {
    const auto found = tables_.find(id);
    if (found == tables_.end()) return;
    for (const UserId gone : peopleAt_[id]) {
        std::vector<TableId>& places = placesOf_[gone];
        std::erase(places, id);
        if (places.empty()) placesOf_.erase(gone);
    }
    // The scheme is read from the table itself, so this has to come before the table is erased.
    idle_.erase({found->second.scheme().id, id});
    inPlay_.erase(id);
    keptUntil_.erase(id);
    scheduled_.erase(id);
    stampedUntil_.erase(id);
    peopleAt_.erase(id);
    touched_.erase(id);
    tables_.erase(found);
}

// Takes the table from everyone who was there and gives it to everyone who is there now. From {7,
// 8} to {8, 9}, user 7 loses it, 8 loses and regains it, and 9 gets it. Users left with no table
// lose their entry.
void CardRoom::index(const Table& table) {
    std::vector<UserId> people = table.people();
    std::vector<UserId>& known = peopleAt_[table.id()];
    if (people == known) return;
    for (const UserId gone : known) {
        std::vector<TableId>& places = placesOf_[gone];
        std::erase(places, table.id());
        if (places.empty()) placesOf_.erase(gone);
    }
    for (const UserId present : people) placesOf_[present].push_back(table.id());
    known = std::move(people);
}

std::vector<const Table*> CardRoom::placesOf(UserId user) const {
    std::vector<const Table*> places;
    if (const auto found = placesOf_.find(user); found != placesOf_.end()) {
        for (const TableId id : found->second) places.push_back(&tables_.at(id));
    }
    return places;
}

void CardRoom::completeRetirements() {
    for (const UserId user : accounts_.retiring()) {
        if (!holdsCards(user)) accounts_.remove(user);
    }
    followAccounts();
}

void CardRoom::followAccounts() {
    for (const UserId changed : accounts_.takeChanged()) {
        const std::optional<User> user = accounts_.find(changed);
        const auto found = placesOf_.find(changed);
        if (found == placesOf_.end()) continue;
        // Loops over a copy, because `touch` refreshes the index and may change or erase the very
        // list that `found` points to.
        for (const TableId id : std::vector(found->second)) {
            Table& table = tables_.at(id);
            if (user) {
                table.follow(*user);
            } else {
                table.quit(changed);
            }
            touch(id);
        }
    }
}

}  // namespace service
