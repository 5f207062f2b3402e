#pragma once

#include <string>

namespace base {

/// A new, private folder under the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder {
public:
    /// Throws `std::system_error` when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in a separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace base
