#pragma once

#include <string>

namespace desktop {

/// The folder that the game keeps everything in, claimed for this process alone.
class DataFolder {
public:
    /// Makes it if need be. Throws `std::runtime_error` when it cannot be written or another game is using
    /// it.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// For the data of the services that run inside the game.
    std::string forServices() const { return path_ + "/service"; }

    /// For the player's own state, made if need be. An account is worth nothing on another service, and its
    /// password must not go there, so every address has its own; an empty one is the game's own services.
    std::string forPlayer(const std::string& serviceAddress) const;

private:
    std::string path_;
    int lock_ = -1;
};

}  // namespace desktop
