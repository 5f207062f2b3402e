#include "game/frontend/menu_screen.h"

#include <string_view>
#include <utility>

#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/core/web_request.h"
#include "game/popups/player_top_sprite.h"
#include "game/store/buy_chips_popup.h"
#include "game/web/picture_path.h"
#include "game/web/web_player_manager.h"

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
    // The account may change behind the menus' back, as when a deal that the user left is scored, so each
    // read of it shows.
    for (const std::string_view read :
         {WebPlayerManager::ON_PLAYER_INFO_RECEIVED, WebPlayerManager::ON_PLAYER_INFO_UPDATED}) {
        listen(read, [this](const engine::Event& event) {
            if (event.result() == kSucceeded) animateBalance();
        });
    }
}

void MenuScreen::readAccount() {
    WebPlayerManager::getInstance().getPlayerInfo();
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
    playerTop_->setBalance(shownBalance_ = player.balance, false);
    if (player.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        playerTop_->setAvatarIndex(player.avatar_index);
    } else {
        playerTop_->setAvatarImage(picturePath(AvatarView::kOwnPicture));
    }
}

void MenuScreen::animateBalance() {
    const std::int64_t balance = Session::getInstance().player.balance;
    if (std::exchange(shownBalance_, balance) != balance) playerTop_->setBalance(balance, true);
}

void MenuScreen::popBuyChips() {
    pop<BuyChipsPopup>(SharedTag::Store, [this](BuyChipsPopup& store, int) {
        if (store.purchased) onChipsAdded();
        closeLayer(store, [this] { onStoreClosed(); });
    });
}

}  // namespace sanvoria
