#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/tables/table.h"

namespace service {

/// A table's record as the database keeps it between two starts: a JSON text that only this pair reads and
/// writes.
std::string writeRecord(const Table::Record& record);
/// Null for a text that is no whole record, or whose phase, deal, seats or cards could not be.
std::optional<Table::Record> readRecord(std::string_view text);

}  // namespace service
