#include "game/widgets/avatar_view.h"

#include "base/format.h"
#include "engine/events/background_work.h"
#include "game/core/nodewerk_utils.h"
#include "game/core/utils.h"
#include "game/web/picture_path.h"
#include "rules/house_rules.h"

namespace sanvoria {
namespace {

constexpr std::string_view kEmptyAvatar = "avatar_empty.png";
/// Sharp on the densest screen, however large the file's picture is.
constexpr int kLongestPictureSide = 320;

}  // namespace

AvatarView::AvatarView(int side, Cache cache)
    : side_(side), cache_(cache), sprite_(addPicture(kEmptyAvatar)) {
    fit();
}

void AvatarView::setAvatarIndex(int index) {
    forgetPicture();
    const bool exists = (index >= 0 && index < kAvatarCount) || index == poker::kRobotAvatar;
    showFrame(exists ? base::format("avatar%d.png", index) : kEmptyAvatar);
}

void AvatarView::setAvatarUrl(const std::string& signature, const std::string& url) {
    if (signature == signature_) return;
    forgetPicture();
    signature_ = signature;

    const std::string fileName = "avatar" + signature + ".png";
    const std::string path = picturePath(fileName);
    if (cache_ == Cache::Use && Utils::isFileExist(path)) return showFile(path);

    showFrame(kEmptyAvatar);
    download_.start(url, fileName,
                    [this, path](bool succeeded) { succeeded ? showFile(path) : signature_.clear(); });
}

void AvatarView::setAvatarImage(const std::string& path) {
    forgetPicture();
    showFile(path);
}

void AvatarView::setPlayer(const Player& player) {
    if (player.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        setAvatarIndex(player.avatar_index);
    } else {
        setAvatarUrl(player.getSignature(), player.picture_url);
    }
}

void AvatarView::showFrame(std::string_view frame) {
    shownFile_.clear();
    sprite_.setFrame(frame);
    fit();
}

void AvatarView::showFile(const std::string& path) {
    // The file shown already stays while it is read again; any other face gives way to the empty avatar.
    if (path != shownFile_) showFrame(kEmptyAvatar);
    using Picture = std::shared_ptr<const engine::SpriteFrame>;
    loading_ = engine::BackgroundWork::getInstance().run<Picture>(
        [path] { return engine::loadPictureFrame(path, kLongestPictureSide); },
        [this, path](Picture picture) {
            if (!picture) return showFrame(kEmptyAvatar);
            sprite_.setFrame(std::move(picture));
            shownFile_ = path;
            fit();
        });
}

void AvatarView::fit() {
    NodewerkUtils::scaleToPixel(sprite_, side_, side_);
}

void AvatarView::forgetPicture() {
    download_.cancel();
    loading_.cancel();
    signature_.clear();
}

}  // namespace sanvoria
