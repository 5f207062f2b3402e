#pragma once

#include <functional>
#include <string>

#include "engine/events/subscription.h"

namespace sanvoria {

/// Fetches one picture through the `DownloadManager`, in up to three attempts. It stops waiting when it is
/// cancelled, started again or destroyed.
class RetriedDownload {
public:
    RetriedDownload() = default;
    RetriedDownload(const RetriedDownload&) = delete;
    RetriedDownload& operator=(const RetriedDownload&) = delete;

    void start(const std::string& url, const std::string& fileName,
               std::function<void(bool succeeded)> ended);
    void cancel() { listener_.cancel(); }

private:
    engine::Subscription listener_;
    int attempts_ = 0;
};

}  // namespace sanvoria
