#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/instance.h"

namespace sanvoria {

enum class DownloadState : std::int32_t { Failed = -1, UnderWay = 0, Finished = 1 };

/// Fetches players' own pictures into the picture folder, where `picturePath` finds them.
class DownloadManager {
public:
    /// Ends every download, and does not say which: each listener asks `downloadHasFinished` about its own.
    static constexpr std::string_view ON_AVATAR_DOWNLOADED = "ON_AVATAR_DOWNLOADED";

    static DownloadManager& getInstance() { return base::instance<DownloadManager>(); }

    /// Only a picture that loads, or a GIF that converts, replaces the file.
    void downloadAvatar(const std::string& url, const std::string& fileName);

    /// Whether the download has ended, well or badly.
    bool downloadHasFinished(std::string_view fileName) const;

    /// By file name, as the caller gave it. An entry stays until a listener that has read it erases it.
    std::map<std::string, DownloadState, std::less<>> downloads;
};

}  // namespace sanvoria
