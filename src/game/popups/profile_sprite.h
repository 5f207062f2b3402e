#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/session.h"
#include "game/web/social_account.h"
#include "game/widgets/avatar_view.h"
#include "game/widgets/popup.h"

namespace sanvoria {

/// The user's name, avatar and social account, and five pages of avatars to choose from or unlock. Every
/// change is saved at once; uploading it is for the owner.
class ProfileSprite : public Popup {
public:
    /// The only press that reaches the owner.
    static constexpr int kBack = 4;

    ProfileSprite();

    /// Whether the name, the avatar or the avatar mode has changed.
    bool changed = false;

private:
    enum class Tag { NetworkProblem = 1001, Refusal = 1002, AskBuyAvatar = 1003 };

    // The profile page, and turning pages (profile_sprite.cpp).

    void setUpBatchNodes();
    void setUpLabels(Widget& page);
    void setUpEditBox(Widget& page);
    void setUpAvatar(Widget& page);
    void setUpButtons(Widget& page);
    void setUpMenu(Widget& page);
    Button pageButton(engine::ButtonFaces faces, std::size_t page);

    void updateScreen();
    void updateButtons();
    void askForName();
    void onReceiveText(const std::string& text);
    void setAvatarMode(Player::AvatarMode mode);
    void performSave();
    /// Ends a request that failed for good.
    void popNetworkProblem();

    // The avatar pages (profile_sprite_avatars.cpp).

    void setUpAvatarMenus();
    void addAvatarButton(Widget& page, int avatar);
    void updateAvatarButtons();
    void onAvatarButton(int avatar);
    void popAskBuyAvatar(int avatar);
    void buyAvatar(int avatar, std::int64_t price);
    void followUnlocks();
    void popNotEnoughChips();

    // Linking a social account (profile_sprite_linking.cpp).

    void listenForLogIns();
    void performAssociate(const SocialAccount& account, std::function<void()> linked);
    void performDownloadAvatar();
    void popConflictAccount();
    void leave();

    Player& player_ = Session::getInstance().player;
    /// The profile page, then the avatar pages.
    std::vector<Widget*> pages_;
    std::size_t page_ = 0;

    engine::Label* nameLabel_ = nullptr;
    AvatarView* avatar_ = nullptr;
    engine::Menu* modeMenu_ = nullptr;
    engine::Menu* logInMenu_ = nullptr;
    engine::Label* linkedLabel_ = nullptr;

    // By avatar number.
    std::vector<engine::MenuItem*> avatarToggles_;
    std::vector<engine::Sprite*> locks_;

    RetriedDownload download_;
};

}  // namespace sanvoria
