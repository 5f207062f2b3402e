#include "service/tables/card_room.h"

#include <algorithm>
#include <tuple>

#include "base/clock.h"
#include "base/log.h"
#include "service/refusal.h"

namespace service {
namespace {

/// Time stamps are reserved by the batch, to spare the database a write for every change.
constexpr std::int64_t kStampsPerBatch = 600;

enum class Appeal { None, Empty, Company, OwnSeat };

Appeal appealOf(const Table& table, UserId user) {
    if (table.hosts(user)) return Appeal::OwnSeat;
    if (!table.hasRoom()) return Appeal::None;
    return table.hasPeople() ? Appeal::Company : Appeal::Empty;
}

}  // namespace

CardRoom::CardRoom(Database& database, Accounts& accounts, Dealer& dealer)
    : database_(database), accounts_(accounts), dealer_(dealer) {
    const auto known =
        database_.all("SELECT id, scheme_id, stamped_until FROM card_tables", {}, [](Row& row) {
            return std::tuple{row.int32(), row.int32(), row.int64()};
        });
    for (const auto& [id, schemeId, stampedUntil] : known) add(id, schemeId, stampedUntil);
    accounts_.removeRetired();  // No deal outlives the process, so what they had at stake is free.
}

Table& CardRoom::table(TableId id) {
    const auto found = tables_.find(id);
    require(found != tables_.end(), Fault::NotFound, "no such table");
    return found->second;
}

Table* CardRoom::tableHosting(UserId user) {
    for (auto& [id, table] : tables_) {
        if (table.hosts(user)) return &table;
    }
    return nullptr;
}

Chips CardRoom::chipsAtStake(UserId user) const {
    Chips stake = 0;
    for (const auto& [id, table] : tables_) stake += table.chipsAtStake(user);
    return stake;
}

bool CardRoom::holdsCards(UserId user) const {
    return std::ranges::any_of(tables_, [&](const auto& entry) { return entry.second.holdsCards(user); });
}

std::vector<const Table*> CardRoom::runningTables(int schemeId) const {
    std::vector<const Table*> running;
    for (const auto& [id, table] : tables_) {
        if (table.scheme().id == schemeId && table.hasPeople()) running.push_back(&table);
    }
    return running;
}

TableId CardRoom::choose(UserId user, int schemeId, const std::vector<TableId>& excepted) {
    TableId best = 0;
    Appeal bestAppeal = Appeal::None;
    for (const auto& [id, table] : tables_) {
        if (table.scheme().id != schemeId || std::ranges::count(excepted, id) > 0) continue;
        if (const Appeal appeal = appealOf(table, user); appeal > bestAppeal) {
            best = id;
            bestAppeal = appeal;
        }
    }
    if (best != 0) return best;

    TableId id = tables_.empty() ? 1 : tables_.rbegin()->first + 1;
    while (std::ranges::count(excepted, id) > 0) ++id;
    database_.run("INSERT INTO card_tables VALUES (?, ?, 0)", {id, schemeId});
    add(id, schemeId, 0);
    return id;
}

void CardRoom::sit(UserId user, TableId id, int position) {
    Table& chosen = table(id);
    Table* former = tableHosting(user);
    chosen.sit(accounts_.get(user), position);
    if (former && former != &chosen) former->quit(user);
}

void CardRoom::quit(UserId user, TableId id) {
    if (tables_.contains(id)) table(id).quit(user);
    if (const auto watch = watches_.find(user); watch != watches_.end() && watch->second.table == id)
        watches_.erase(watch);
}

void CardRoom::look(UserId user, TableId id, double until) {
    table(id);
    watches_[user] = {id, until};
}

bool CardRoom::isAt(UserId user, TableId id) const {
    const auto found = tables_.find(id);
    if (found == tables_.end()) return false;
    if (found->second.hosts(user)) return true;
    const auto watch = watches_.find(user);
    return watch != watches_.end() && watch->second.table == id &&
           base::now() <= watch->second.until + kWatchSeconds;
}

void CardRoom::advance() {
    followAccounts();
    for (auto& [id, table] : tables_) {
        try {
            table.advance();
        } catch (const std::exception& error) {
            base::logErrorOnce("service", error.what());  // It tries again next time; the others play on.
        }
        // Somebody who was charged here may have moved on to the table that is scored next.
        followAccounts();
    }
    completeRetirements();
}

void CardRoom::reserveStamp(const Table& table) {
    std::int64_t& reserved = stampedUntil_[table.id()];
    if (table.updatedAt() <= reserved) return;
    const std::int64_t until = table.updatedAt() + kStampsPerBatch;
    database_.run("UPDATE card_tables SET stamped_until = ? WHERE id = ?", {until, table.id()});
    reserved = until;
}

void CardRoom::add(TableId id, int schemeId, std::int64_t stampedUntil) {
    const auto pay = [this](const std::vector<Payment>& payments) { accounts_.pay(payments); };
    tables_.try_emplace(id, id, poker::TableScheme(schemeId), dealer_, pay, stampedUntil);
    stampedUntil_[id] = stampedUntil;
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
        for (auto& [id, table] : tables_) {
            if (user) {
                table.follow(*user);
            } else {
                table.quit(changed);
            }
        }
    }
}

}  // namespace service
