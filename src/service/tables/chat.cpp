/*
 * Adds chat lines and reads them back, newest first; as every new line cuts its table's chat to
 * the latest fifty within the same transaction, `history` needs no limit of its own.
 */
#include "service/tables/chat.h"

#include "service/whole_seconds.h"

namespace service {
namespace {

constexpr int kLinesPerTable = 50;

}  // namespace

void Chat::say(TableId table, UserId sender, const std::string& text) {
    database_.transaction([&] {
        database_.run("INSERT INTO messages (table_id, user_id, text, sent_at) VALUES (?, ?, ?, ?)",
                      {table, sender, text, nowInWholeSeconds()});
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With 51 lines the newest
        // 50 are skipped and the oldest is deleted.
        database_.run(
            "DELETE FROM messages WHERE id IN "
            "(SELECT id FROM messages WHERE table_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {table, kLinesPerTable});
    });
}

std::vector<ChatLine> Chat::history(TableId table) {
    return database_.all(
        "SELECT user_id, name, text, sent_at FROM messages JOIN users ON users.id = user_id "
        "WHERE table_id = ? ORDER BY messages.id DESC",
        {table}, [](Row& row) {
            return ChatLine{row.int32(), row.text(), row.text(), row.int64()};
        });
}

}  // namespace service
