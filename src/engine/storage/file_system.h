#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the game reads its assets, and where it may write.
class FileSystem {
public:
    static FileSystem& getInstance();
    FileSystem();

    /// Ends in a separator. The working folder until it is set.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string folder);

    /// Assets lie in "../assets/" as seen from the program, unless another folder is set.
    std::string assetPath(std::string_view name) const;
    void setAssetFolder(std::string folder);
    std::optional<std::string> readAsset(std::string_view name) const;

    static bool exists(const std::string& path);

    /// Makes the folder and those above it; true when it is there afterwards.
    static bool createDirectory(const std::string& path);

private:
    std::string writablePath_ = "./";
    std::string assetFolder_;
};

}  // namespace engine
