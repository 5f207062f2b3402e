/*
 * Listens for the manager's shared avatar event, picks out its own file by name and asks again
 * after a failure until the attempts run out.
 */
#include "game/widgets/retried_download.h"

#include "game/core/retried_request.h"
#include "game/web/download_manager.h"

namespace sanvoria {

void RetriedDownload::start(const std::string& url, const std::string& fileName,
                            std::function<void(bool)> ended) {
    const auto attempt = [=, this] {
        ++attempts_;
        DownloadManager::getInstance().downloadAvatar(url, fileName);
    };
    // Listening starts before the first attempt, so even an immediate answer is heard.
    listener_ = engine::EventBus::getInstance().listen(
        DownloadManager::ON_AVATAR_DOWNLOADED, [=, this, ended = std::move(ended)](const engine::Event&) {
            auto& manager = DownloadManager::getInstance();
            // The event may concern another file.
            if (!manager.downloadHasFinished(fileName)) return;
            // Extracting removes the finished entry, so a further attempt starts without the old
            // result.
            const bool succeeded = manager.downloads.extract(fileName).mapped() == DownloadState::Finished;
            if (!succeeded && attempts_ < RetriedRequest::kAttempts) return attempt();
            // Cancelled before `ended` runs, so that a `start` made from there keeps its new
            // listener.
            cancel();
            ended(succeeded);
        });
    attempts_ = 0;
    attempt();
}

}  // namespace sanvoria
