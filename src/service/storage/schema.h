#pragma once

#include <string>

#include "service/storage/database.h"

namespace service {

/// Opens the services' database in that folder, making both if need be, and brings its schema up to date.
/// Throws for a database of a later version, and leaves it alone.
Database openDatabase(const std::string& dataFolder);

}  // namespace service
