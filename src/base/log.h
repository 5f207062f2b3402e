#pragma once

#include <string_view>

namespace base {

/// Writes "tag: text" as one line to standard error. Safe to call from any thread.
void logError(std::string_view tag, std::string_view text);

/// Like `logError`, but a line that this process has already written is not repeated.
void logErrorOnce(std::string_view tag, std::string_view text);

/// Like `logError`, but only when verbose.
void logDebug(std::string_view tag, std::string_view text);

void setVerbose(bool verbose);
bool isVerbose();

}  // namespace base
