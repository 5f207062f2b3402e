#include "game/frontend/menu_screen.h"

#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/popups/player_top_sprite.h"
#include "game/store/buy_chips_popup.h"
#include "game/web/picture_path.h"

namespace sanvoria {
namespace {

/// Each menu numbers its own popups from 1001 on.
enum class SharedTag { Store = 1000 };

}  // namespace

MenuScreen::MenuScreen() {
    MenuScreen::setUpBatchNodes();
    addPicture("main_background.png", {.at = visible_.centre()});
    addDimLayer();
    setUpPlayerTop();
    updatePlayerTop();
}

void MenuScreen::setUpBatchNodes() {
    loadSheets({"main_565", "avatars"}, engine::PixelFormat::Rgb565);
}

void MenuScreen::setUpPlayerTop() {
    const float scale = Utils::heightToWidthGreaterThan2() ? 0.85F : 1;
    // The bar's middle lies this far below the top of what the screen shows, before its scale.
    constexpr float kTopBarBelowTop = 61;
    playerTop_ = &add<PlayerTopSprite>(
        {.at = aboveBottom(visible_.size.height - kTopBarBelowTop * scale), .scale = scale});
    playerTop_->setCallbackFunc([this] { popBuyChips(); });
}

void MenuScreen::updatePlayerTop() {
    const Player& player = Session::getInstance().player;
    playerTop_->setName(player.name);
    playerTop_->setBalance(player.balance, false);
    if (player.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        playerTop_->setAvatarIndex(player.avatar_index);
    } else {
        playerTop_->setAvatarImage(picturePath(AvatarView::kOwnPicture));
    }
}

void MenuScreen::animateBalance() {
    playerTop_->setBalance(Session::getInstance().player.balance, true);
}

void MenuScreen::popBuyChips() {
    pop<BuyChipsPopup>(SharedTag::Store, [this](BuyChipsPopup& store, int) {
        if (store.purchased) onChipsAdded();
        closeLayer(store, [this] { onStoreClosed(); });
    });
}

}  // namespace sanvoria
