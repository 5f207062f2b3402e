#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace asset_baker {

// Each throws a `BakeError` that names the file.

std::string readFile(const std::string& path);
base::JsonDocument readJson(const std::string& path);
/// Makes the folders that lead to it.
void writeFile(const std::string& path, std::string_view content);

}  // namespace asset_baker
