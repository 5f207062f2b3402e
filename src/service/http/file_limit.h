#pragma once

#include <cstddef>

namespace service {

/// Every player holds a connection or two, and the usual limit of 1,024 open files is soon reached. Takes
/// all that the system allows this process, and gives the limit then in force.
std::size_t raiseOpenFileLimit();

}  // namespace service
