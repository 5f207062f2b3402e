#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

enum class FileAccess { Everyone, OwnerOnly };

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// As above, for a file that anyone may have replaced: also nothing when it is not a regular file (a pipe, a
/// device) or holds more than `mostBytes`.
std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes);

/// Replaces the file so that a kill or power cut at any moment leaves its old or its new content. On failure
/// the old content stays.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view content,
                                       FileAccess access = FileAccess::Everyone);

/// The folder of the running program, ending in a separator.
std::string programFolder();

}  // namespace base
