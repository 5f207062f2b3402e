/*
 * Fetches a picture over HTTP, checks it, converts it if need be, and keeps the outcome under its
 * file name. downloadAvatar marks the name as under way; a bad response goes straight to finish,
 * while a good one first passes through storePicture in the background. finish sets the final
 * state before it posts the event, so a listener that then asks downloadHasFinished gets the new
 * answer.
 */
#include "game/web/download_manager.h"

#include "base/files.h"
#include "engine/events/background_work.h"
#include "engine/events/event_bus.h"
#include "engine/graphics/image.h"
#include "engine/net/http_client.h"
#include "game/web/gif/gif_to_png.h"
#include "game/web/picture_path.h"

namespace sanvoria {
namespace {

constexpr double kConnectSeconds = 30;
constexpr double kReadSeconds = 60;

bool isPicture(std::string_view bytes) {
    return engine::decodeImage(bytes, engine::kMostPicturePixels).has_value();
}

/// Off the main thread: a stranger's small file can take long to read.
bool storePicture(std::string_view bytes, const std::string& path, InterlaceChoice& interlacing) {
    // Bytes that decode as they are get stored unchanged; only the others are tried as a GIF. The
    // converted PNG must decode too before it may replace the file.
    if (isPicture(bytes)) return base::writeFileAtomically(path, bytes);
    const std::optional<std::string> png =
        pngFromGif(bytes, interlacing, static_cast<std::int64_t>(engine::kMostPicturePixels));
    return png && isPicture(*png) && base::writeFileAtomically(path, *png);
}

}  // namespace

void DownloadManager::downloadAvatar(const std::string& url, const std::string& fileName) {
    // This overwrites the outcome of an earlier download of the same name, so downloadHasFinished
    // gives false again until finish runs.
    downloads[fileName] = DownloadState::UnderWay;

    auto& client = engine::HttpClient::getInstance();
    client.setConnectTimeout(kConnectSeconds);
    client.setReadTimeout(kReadSeconds);
    client.sendImmediate({.method = engine::HttpMethod::Get, .url = url},
                         [this, fileName](const engine::HttpResponse& response) {
                             if (!response.isOk()) return finish(fileName, false);
                             // Two downloads of one file are stored in turn, never both at once.
                             const std::string path = picturePath(fileName);
                             // The job owns a copy of the body, because the response is only lent
                             // to this callback. The interlace choice is fetched here, before the
                             // job starts, and the shared pointer keeps it alive for the job.
                             storing_[fileName] = engine::BackgroundWork::getInstance().run<bool>(
                                 [bytes = response.body, path, interlacing = InterlaceChoice::ofProcess()] {
                                     return storePicture(bytes, path, *interlacing);
                                 },
                                 [this, fileName](bool stored) { finish(fileName, stored); }, path);
                         });
}

void DownloadManager::finish(const std::string& fileName, bool stored) {
    storing_.erase(fileName);
    downloads[fileName] = stored ? DownloadState::Finished : DownloadState::Failed;
    engine::EventBus::getInstance().post(ON_AVATAR_DOWNLOADED);
}

bool DownloadManager::downloadHasFinished(std::string_view fileName) const {
    // A name that was never requested, or whose entry a listener has erased, gives false, just
    // like one under way.
    const auto entry = downloads.find(fileName);
    return entry != downloads.end() && entry->second != DownloadState::UnderWay;
}

}  // namespace sanvoria
