#pragma once

#include <string>

#include "engine/events/subscription.h"
#include "game/core/player.h"
#include "game/widgets/retried_download.h"
#include "game/widgets/widget.h"

namespace sanvoria {

/// A player's face in a square: a built-in avatar, or a picture that it downloads if need be. Whatever it is
/// told last holds, so a late download never shows up under another player's name. A picture file is read
/// off the main thread, and the empty avatar stands in until it has been.
class AvatarView : public Widget {
public:
    static constexpr int kAvatarCount = 70;
    static constexpr int kNoAvatar = -1;
    /// The user's own picture, in the picture folder.
    static constexpr const char* kOwnPicture = "avatar.png";

    enum class Cache { Use, Refresh };

    /// It starts as the empty avatar.
    explicit AvatarView(int side, Cache cache = Cache::Use);

    /// The empty avatar for a number that has no picture.
    void setAvatarIndex(int index);
    /// The empty avatar stands in while the picture is fetched, and stays when three attempts fail.
    void setAvatarUrl(const std::string& signature, const std::string& url);
    /// The picture in that file, or the empty avatar when it does not load or is too large.
    void setAvatarImage(const std::string& path);
    /// One of the first two, by the player's avatar mode.
    void setPlayer(const Player& player);

private:
    void onExit() override { forgetPicture(); }

    void showFrame(std::string_view frame);
    void showFile(const std::string& path);
    void fit();
    void forgetPicture();

    int side_;
    Cache cache_;
    engine::Sprite& sprite_;
    /// Of the picture that is shown or on its way.
    std::string signature_;
    /// The path of the picture that is shown, if it came from a file.
    std::string shownFile_;
    RetriedDownload download_;
    engine::Subscription loading_;
};

}  // namespace sanvoria
