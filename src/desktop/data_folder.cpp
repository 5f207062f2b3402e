/*
 * Claims a data folder by holding an exclusive `flock` on a file inside it for as long as the
 * object lives. The folder is made and checked before the lock file is opened, and a failure is
 * thrown with the folder's path in its message. The player's folders are made later, on request,
 * beneath the claimed one.
 */
#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace desktop {
namespace {

[[noreturn]] void refuse(const std::string& folder, const std::error_code& reason) {
    throw std::runtime_error("cannot write to " + folder + ": " + reason.message());
}

void makeWritable(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) refuse(folder, error);
    // Making a folder that already exists is no error, even if it is read-only, so writing is
    // checked separately.
    if (::access(folder.c_str(), W_OK) != 0) refuse(folder, {errno, std::generic_category()});
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    makeWritable(path_);
    // `O_CLOEXEC` keeps the descriptor out of programs that the game starts; they would otherwise
    // hold the lock after the game has ended.
    lock_ = ::open((path_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0) refuse(path_, {errno, std::generic_category()});
    // The system lets go of this lock when the process ends, however it ends.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock_);
        // The destructor does not run when the constructor throws, hence the closing by hand just
        // before.
        throw std::runtime_error("another game is using " + path_ + "; give this one its own --data-dir");
    }
}

DataFolder::~DataFolder() {
    ::close(lock_);
}

std::string DataFolder::forPlayer(const std::string& serviceAddress) const {
    // With "/data" as the path, "example.org:7000" gives "/data/remote/example.org:7000", and an
    // empty address gives "/data" itself.
    const std::string folder = serviceAddress.empty() ? path_ : path_ + "/remote/" + serviceAddress;
    makeWritable(folder);
    return folder;
}

}  // namespace desktop
