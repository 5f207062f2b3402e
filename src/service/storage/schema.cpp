/*
 * Keeps the database schema as an ordered list of SQL scripts and, when the database is opened,
 * runs those that the file has not had yet. SQLite's `user_version`, a number stored in the file
 * itself, links the two: it counts the scripts that have run, and so is also the index of the next
 * one. The scripts raise it themselves, as their last statement. They run within one transaction,
 * so a file ends up either at the newest version or at the one it had.
 */
#include "service/storage/schema.h"

#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace service {
namespace {

/// Entry n leads from version n to version n + 1. Append only: databases in use have run the earlier ones.
constexpr Sql kMigrations[] = {R"sql(
    CREATE TABLE users (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        name          TEXT NOT NULL,
        occupation    TEXT NOT NULL,
        avatar_index  INTEGER NOT NULL,
        avatar_mode   INTEGER NOT NULL,
        picture_url   TEXT NOT NULL,
        balance       INTEGER NOT NULL CHECK (balance >= 0),
        email         TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        facebook_id   TEXT UNIQUE,
        apple_id      TEXT UNIQUE,
        created_at    INTEGER NOT NULL
    );
    -- Ids up to the robots' 1000 mean something else to the client.
    INSERT INTO sqlite_sequence (name, seq) VALUES ('users', 1000);

    CREATE TABLE tokens (
        id      INTEGER PRIMARY KEY,
        hash    TEXT NOT NULL UNIQUE,
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE
    );
    CREATE INDEX tokens_by_user ON tokens (user_id);

    CREATE TABLE unlocked_avatars (
        user_id      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        avatar_index INTEGER NOT NULL,
        UNIQUE (user_id, avatar_index)
    );

    -- One row is a request for friendship; with its reverse it is a friendship.
    CREATE TABLE friend_wishes (
        from_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        to_id   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        UNIQUE (from_id, to_id)
    );
    CREATE INDEX friend_wishes_by_receiver ON friend_wishes (to_id);

    CREATE TABLE card_tables (
        id            INTEGER PRIMARY KEY,
        scheme_id     INTEGER NOT NULL,
        stamped_until INTEGER NOT NULL
    );

    CREATE TABLE messages (
        id       INTEGER PRIMARY KEY,
        table_id INTEGER NOT NULL REFERENCES card_tables,
        user_id  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        text     TEXT NOT NULL,
        sent_at  INTEGER NOT NULL
    );
    CREATE INDEX messages_by_table ON messages (table_id);

    CREATE TABLE scores (
        id           INTEGER PRIMARY KEY,
        board        INTEGER NOT NULL,
        city         INTEGER NOT NULL,
        signature    TEXT NOT NULL,
        name         TEXT NOT NULL,
        score        INTEGER NOT NULL,
        avatar_index INTEGER NOT NULL,
        avatar_mode  INTEGER NOT NULL,
        picture_url  TEXT NOT NULL,
        published_at INTEGER NOT NULL
    );
    CREATE INDEX scores_by_rank ON scores (board, city, score DESC);

    CREATE TABLE redeemed_coupons (code TEXT PRIMARY KEY);

    PRAGMA user_version = 1;
)sql",
                               R"sql(
    -- A deleted account whose cards are still to be scored: nobody sees it, but it pays.
    ALTER TABLE users ADD COLUMN retired INTEGER NOT NULL DEFAULT 0;
    PRAGMA user_version = 2;
)sql",
                               R"sql(
    -- Tables come and go; their ids are never given out twice.
    CREATE TABLE table_numbering (last_id INTEGER NOT NULL);
    INSERT INTO table_numbering SELECT COALESCE(MAX(id), 0) FROM card_tables;
    PRAGMA user_version = 3;
)sql",
                               R"sql(
    -- The seats and the deal under way, as the table wrote them down at its last change; empty for none.
    ALTER TABLE card_tables ADD COLUMN play TEXT NOT NULL DEFAULT '';
    PRAGMA user_version = 4;
)sql",
                               R"sql(
    -- What earlier versions kept: the first start sorts what is still to be kept into periods, and empties it.
    ALTER TABLE scores RENAME TO earlier_scores;
    CREATE TABLE scores (
        id           INTEGER PRIMARY KEY,
        board        INTEGER NOT NULL,
        city         INTEGER NOT NULL,
        signature    TEXT NOT NULL,
        name         TEXT NOT NULL,
        score        INTEGER NOT NULL,
        avatar_index INTEGER NOT NULL,
        avatar_mode  INTEGER NOT NULL,
        picture_url  TEXT NOT NULL,
        published_at INTEGER NOT NULL,
        -- The shortest period whose list still holds the score.
        period_days  INTEGER NOT NULL
    );
    CREATE INDEX scores_by_place ON scores (board, city, period_days, score DESC, id DESC);
    CREATE INDEX scores_by_age ON scores (period_days, published_at);
    CREATE INDEX scores_by_signature ON scores (board, signature, city);
    PRAGMA user_version = 5;
)sql"};

}  // namespace

// A new file is at version 0 and runs all five scripts. One at version 3 runs entries 3 and 4 and
// ends at 5; one at version 5 runs none.
Database openDatabase(const std::string& dataFolder) {
    // SQLite can create a missing file but not a missing folder, so the folder comes first. One
    // that exists already is no error.
    std::filesystem::create_directories(dataFolder);
    const std::string path = std::filesystem::path(dataFolder) / "service.db";
    Database database(path);
    // `user_version` is rolled back together with the tables, so after a script has failed the
    // next start finds the old version beside the old tables, and runs the same scripts again.
    database.transaction([&] {
        const auto version =
            static_cast<std::size_t>(*database.first("PRAGMA user_version", {}, &Row::int64));
        // A version equal to the number of scripts is up to date. Without this check the loop
        // would take a greater one for a file with nothing left to do.
        if (version > std::size(kMigrations)) throw std::runtime_error(path + ": written by a later version");
        // Later scripts build on earlier ones: entry 4 renames the `scores` table that entry 0
        // made and puts a new one in its place. A script that did not raise `user_version` would
        // run again at the next start.
        for (auto step = version; step < std::size(kMigrations); ++step)
            database.runScript(kMigrations[step]);
    });
    return database;
}

}  // namespace service
