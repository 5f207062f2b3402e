#pragma once

#include "base/json_writer.h"
#include "service/tables/table.h"

namespace service {

/// The table as `viewer` may see it: until the scoring, nobody's cards but his own.
base::JsonObject tableDocument(const Table& table, UserId viewer);

/// The table's line in the list of running games.
base::JsonObject lobbyEntry(const Table& table);

}  // namespace service
