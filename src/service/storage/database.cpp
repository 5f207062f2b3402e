#include "service/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace service {
namespace {

constexpr int kBusyMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int mark, std::int64_t number) {
    return sqlite3_bind_int64(statement, mark, number);
}

int bind(sqlite3_stmt* statement, int mark, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, mark, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::int64_t Row::int64() {
    return sqlite3_column_int64(statement_, column_++);
}

std::string Row::text() {
    const int column = column_++;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

Database::Database(const std::string& path) : path_(path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

int Database::run(Sql sql, Parameters parameters) {
    forEachRow(sql, parameters, [](Row&) {});
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
    run(sql, parameters);
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::runScript(Sql statements) {
    check(sqlite3_exec(connection_.get(), statements.text, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
    const bool isOutermost = openTransactions_ == 0;
    run(isOutermost ? Sql("BEGIN IMMEDIATE") : Sql("SAVEPOINT part"));
    ++openTransactions_;
    try {
        work();
        run(isOutermost ? Sql("COMMIT") : Sql("RELEASE part"));
        --openTransactions_;
    } catch (...) {
        --openTransactions_;
        // Some failures have rolled back already, so this one's result says nothing.
        const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO part; RELEASE part";
        sqlite3_exec(connection_.get(), undo, nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::forEachRow(Sql sql, Parameters parameters, const std::function<void(Row&)>& visit) {
    sqlite3_stmt* statement = prepared(sql);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd(statement, sqlite3_reset);
    int mark = 1;
    for (const auto& parameter : parameters) {
        check(std::visit([&](auto value) { return bind(statement, mark++, value); }, parameter));
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row(statement);
        visit(row);
    }
    check(result);
}

sqlite3_stmt* Database::prepared(Sql sql) {
    auto& kept = statements_[sql.text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(path_ + ": " + sqlite3_errmsg(connection_.get()));
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace service
