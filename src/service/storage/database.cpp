#include "service/storage/database.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace service {
namespace {

/// Only another connection of this process can hold the lock, and no request should wait long for it.
constexpr int kBusyMilliseconds = 100;

std::atomic<const char*> fileLayer = Database::kFileLayer;

/// Failures of the disk or of the lock rather than of the statement: they may undo the whole transaction.
bool isStorageFailure(int result) {
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOTADB: return true;
        default: return false;
    }
}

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

void Database::setFileLayer(const char* name) {
    fileLayer = name;
}

/// In the journal, a commit is in the system's hands once written, and so outlives the process; it reaches
/// the disk itself at the next checkpoint.
Database::Database(const std::string& path) : path_(path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       fileLayer.load());
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // A page kept in the connection's own cache, up to 32 MB of them, is not looked for in a journal that
    // may have grown long between checkpoints. Only this connection writes, so its cache seldom goes stale.
    runScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; "
        "PRAGMA cache_size = -32768; PRAGMA foreign_keys = ON");
}

int Database::run(Sql sql, Parameters parameters) {
    forEachRow(sql, parameters, [](Row&) {});
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
    run(sql, parameters);
    return sqlite3_last_insert_rowid(connection_.get());
}

std::int64_t Database::changesMade() const {
    return sqlite3_total_changes64(connection_.get());
}

void Database::runScript(Sql statements) {
    check(sqlite3_exec(connection_.get(), statements.text, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
    const bool isOutermost = openTransactions_ == 0;
    if (isOutermost) {
        // One whose roll-back failed may still be open.
        if (!sqlite3_get_autocommit(connection_.get())) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            if (!sqlite3_get_autocommit(connection_.get()))
                throw StorageFailure(path_ + ": an earlier transaction cannot be rolled back");
        }
        isSpoilt_ = false;
    }
    if (isSpoilt_) throw StorageFailure(path_ + ": the transaction has failed already");
    run(isOutermost ? Sql("BEGIN") : Sql("SAVEPOINT part"));
    ++openTransactions_;
    try {
        work();
        if (isSpoilt_) throw StorageFailure(path_ + ": a part of the transaction has failed");
        run(isOutermost ? Sql("COMMIT") : Sql("RELEASE part"));
        --openTransactions_;
    } catch (...) {
        --openTransactions_;
        // Some failures have rolled back already, so this one's result says nothing; a part of a spoilt
        // transaction is left to the outermost one to undo.
        if (isOutermost) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        } else if (!isSpoilt_) {
            sqlite3_exec(connection_.get(), "ROLLBACK TO part; RELEASE part", nullptr, nullptr, nullptr);
        }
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

void Database::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string what = path_ + ": " + sqlite3_errmsg(connection_.get());
    if (!isStorageFailure(result)) throw std::runtime_error(what);
    if (openTransactions_ > 0) isSpoilt_ = true;
    throw StorageFailure(what);
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace service
