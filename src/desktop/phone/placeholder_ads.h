#pragma once

#include <memory>
#include <set>

#include "engine/scene/node.h"
#include "game/platform/platform_types.h"

namespace desktop {

/// An ad service without ads. Every kind is loaded as soon as it is asked for. The ad break's banner and the
/// rewarded videos are cards that say what they stand for; the other kinds show nothing.
class PlaceholderAds {
public:
    void load(sanvoria::BannerType kind);
    bool isLoaded(sanvoria::BannerType kind) const { return loaded_.contains(kind); }
    /// Uses up a full-screen ad or a video.
    void show(sanvoria::BannerType kind);
    void hideBanner();

private:
    std::set<sanvoria::BannerType> loaded_;
    std::weak_ptr<engine::Node> banner_;
};

}  // namespace desktop
