/*
 * Builds paths by plain concatenation, which works because the setters end a non-empty folder in a
 * separator.
 */
#include "engine/storage/file_system.h"

#include <filesystem>

#include "base/files.h"
#include "base/instance.h"

namespace engine {
namespace {

// An empty folder stays empty, so that it does not turn into the root "/"; "save" becomes "save/".
std::string withSeparator(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

FileSystem& FileSystem::getInstance() {
    return base::instance<FileSystem>();
}

FileSystem::FileSystem() : assetFolder_(base::programFolder() + "../assets/") {}

void FileSystem::setWritablePath(std::string folder) {
    writablePath_ = withSeparator(std::move(folder));
}

std::string FileSystem::assetPath(std::string_view name) const {
    return std::string(assetFolder_).append(name);
}

void FileSystem::setAssetFolder(std::string folder) {
    assetFolder_ = withSeparator(std::move(folder));
}

std::optional<std::string> FileSystem::readAsset(std::string_view name) const {
    return base::readFile(assetPath(name));
}

bool FileSystem::exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool FileSystem::createDirectory(const std::string& path) {
    std::error_code ignored;
    // The outcome is left to the check below, which also answers true for a folder that was there
    // before and false when a plain file has the name.
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace engine
