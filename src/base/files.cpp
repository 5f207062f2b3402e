#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace base {
namespace {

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
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.isOpen()) return false;
    while (!content.empty()) {
        const ssize_t count = ::write(file.number(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(count);
    }
    return ::fsync(file.number()) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;
    std::string content;
    std::array<char, 65536> block;
    while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content, FileAccess access) {
    const std::string draft = path + ".new";
    ::unlink(draft.c_str());  // A draft left by a kill would keep its old permissions.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    if (writeDurably(draft, content, mode) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

std::string programFolder() {
    std::error_code ignored;
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "").string();
}

}  // namespace base
