#pragma once

#include <string>
#include <vector>

namespace asset_baker {

/// Runs a program from the search path, without a shell, and waits for it. Throws a `BakeError` with what the
/// program printed when it is missing or fails.
void runProgram(std::vector<std::string> command);

}  // namespace asset_baker
