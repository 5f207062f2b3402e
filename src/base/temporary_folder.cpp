/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "base/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace base {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "sanvoria-XXXXXX") {
    // `mkdtemp` puts the real name in place of the X's, inside `path_` itself. They must come
    // last, so the separator is added afterwards.
    if (!::mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace base
