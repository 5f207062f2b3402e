#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace service {

/// The text of a statement. Only a literal converts to it, so no statement can be built from input.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// The values of a statement's "?" marks, in order.
using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

/// One row of a result, whose columns are taken from left to right.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t int64();
    std::int32_t int32() { return static_cast<std::int32_t>(int64()); }
    std::string text();

private:
    sqlite3_stmt* statement_;
    int column_ = 0;
};

/// The database cannot be read or written now: the disk is full or failing, or another connection holds
/// the lock. Whatever the transaction did is undone.
class StorageFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An SQLite file, for one thread at a time. A change survives the death of the process, though not a loss
/// of power, as soon as its call has returned. Only this process may open the file meanwhile, which spares
/// every transaction its calls to the system's locks. The journal is not folded back into the file here:
/// `Checkpoints` does that on a thread of its own. Every failure throws `std::runtime_error`, one of the disk
/// or of the lock a `StorageFailure`.
class Database {
public:
    /// The file layer that holds the file for this process alone.
    static constexpr const char* kFileLayer = "unix-excl";
    /// For tests: the file layer, by name, of the databases opened from now on.
    static void setFileLayer(const char* name);

    explicit Database(const std::string& path);

    /// Runs one statement, and tells how many rows it changed.
    int run(Sql sql, Parameters parameters = {});
    /// Runs an INSERT, and tells the id of the new row.
    std::int64_t insert(Sql sql, Parameters parameters);
    void runScript(Sql statements);

    /// Keeps everything that `work` changes or, when it throws, nothing. Within another transaction it is a
    /// part of that one: kept only if that one is. Once a statement within has failed for the disk or the
    /// lock, the outermost one fails, even if `work` caught that failure. Nothing is written, nor locked
    /// against other writers, until `work` changes something.
    void transaction(const std::function<void()>& work);

    const std::string& path() const { return path_; }
    /// Rows changed since the opening, to tell whether something was written in between.
    std::int64_t changesMade() const;

    /// What `read` makes of each row.
    template <class Read, class Value = std::invoke_result_t<Read, Row&>>
    std::vector<Value> all(Sql sql, Parameters parameters, Read read) {
        std::vector<Value> values;
        forEachRow(sql, parameters, [&](Row& row) { values.push_back(std::invoke(read, row)); });
        return values;
    }

    template <class Read, class Value = std::invoke_result_t<Read, Row&>>
    std::optional<Value> first(Sql sql, Parameters parameters, Read read) {
        std::vector<Value> values = all(sql, parameters, read);
        if (values.empty()) return std::nullopt;
        return std::move(values.front());
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void forEachRow(Sql sql, Parameters parameters, const std::function<void(Row&)>& visit);
    sqlite3_stmt* prepared(Sql sql);
    void check(int result);

    std::string path_;
    std::unique_ptr<sqlite3, Close> connection_;
    int openTransactions_ = 0;
    bool isSpoilt_ = false;  ///< The open transaction met a failure of the disk or the lock.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace service
