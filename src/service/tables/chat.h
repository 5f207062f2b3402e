#pragma once

#include <string>
#include <vector>

#include "service/storage/database.h"
#include "service/tables/table.h"

namespace service {

struct ChatLine {
    UserId sender = 0;
    std::string senderName;
    std::string text;
    std::int64_t sentAt = 0;
};

/// The last lines said at each table.
class Chat {
public:
    explicit Chat(Database& database) : database_(database) {}

    void say(TableId table, UserId sender, const std::string& text);
    /// Newest first.
    std::vector<ChatLine> history(TableId table);

private:
    Database& database_;
};

}  // namespace service
