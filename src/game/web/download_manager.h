#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/instance.h"
#include "engine/events/subscription.h"

namespace sanvoria {

enum class DownloadState : std::int32_t { Failed = -1, UnderWay = 0, Finished = 1 };

/// Fetches players' own pictures into the picture folder, where `picturePath` finds them.
class DownloadManager {
public:
    /// Ends every download, and does not say which: each listener asks `downloadHasFinished` about its own.
    static constexpr std::string_view ON_AVATAR_DOWNLOADED = "ON_AVATAR_DOWNLOADED";

    static DownloadManager& getInstance() { return base::instance<DownloadManager>(); }

    /// Only a picture that loads, or a GIF that converts, and that is no larger than `kMostPicturePixels`,
    /// replaces the file. The picture is judged and stored off the main thread.
    void downloadAvatar(const std::string& url, const std::string& fileName);

    /// Whether the download has ended, well or badly.
    bool downloadHasFinished(std::string_view fileName) const;

    /// By file name, as the caller gave it. An entry stays until a listener that has read it erases it.
    std::map<std::string, DownloadState, std::less<>> downloads;

private:
    void finish(const std::string& fileName, bool stored);

    /// By file name, the pictures that are being judged and stored.
    std::map<std::string, engine::Subscription, std::less<>> storing_;
};

}  // namespace sanvoria
