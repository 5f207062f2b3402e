/*
 * Reads whole files and replaces them through POSIX calls, reporting a failed call as nothing or
 * false. A replacement is written to a draft beside the target, flushed to disk and only then
 * renamed over it.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace base {
namespace {

// Owns one open file and closes it at the end of its scope. A copy would close the same number
// twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool writeDurably(const std::string& path, std::string_view content, mode_t mode) {
    // `O_EXCL` refuses a path that already exists, so the caller has to remove an old draft first.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.isOpen()) return false;
    while (!content.empty()) {
        // May take only part: if 60 of 100 bytes are written, the next round offers the other 40.
        // An interrupted call removes nothing and is repeated.
        const ssize_t count = ::write(file.number(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(count);
    }
    // Without the flush, a power cut after the rename could leave the new name on missing content.
    return ::fsync(file.number()) == 0;
}

std::optional<std::string> readAll(const Descriptor& file, std::size_t mostBytes) {
    if (!file.isOpen()) return std::nullopt;
    std::string content;
    std::array<char, 65536> block;
    while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block.data(), count);
        // Checked after each block, since a file can grow after its size was looked up.
        if (content.size() > mostBytes) return std::nullopt;
    }
    return content;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    return readAll(Descriptor(path, O_RDONLY), std::string().max_size());
}

std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes) {
    // Not blocking: opening a pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // Asks about the open file, not the path, which could name another file by now.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > mostBytes)
        return std::nullopt;
    return readAll(file, mostBytes);
}

bool writeFileAtomically(const std::string& path, std::string_view content, FileAccess access) {
    const std::string draft = path + ".new";
    ::unlink(draft.c_str());  // A draft left by a kill would keep its old permissions.
    // The process's umask still takes bits away from these.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    if (writeDurably(draft, content, mode) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

std::string programFolder() {
    std::error_code ignored;
    // Joining an empty name adds the separator: "/opt/game/run" gives "/opt/game/". If the link
    // cannot be read, the result is empty.
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "").string();
}

}  // namespace base
