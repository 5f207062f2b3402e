#include "game/table_screen/game_scene.h"

#include <algorithm>

#include "base/format.h"
#include "game/core/utils.h"
#include "game/platform/payment_manager.h"
#include "game/table_screen/table_layout.h"
#include "game/table_screen/widgets/chip_menu_sprite.h"
#include "game/table_screen/widgets/set_up_card_sprite.h"
#include "game/table_screen/widgets/tool_menu.h"
#include "game/web/web_player_manager.h"

namespace sanvoria {
namespace {

/// The seats shrink to fit a screen that shows less than the design area: a wide one lacks height, a tall
/// one width.
float seatScale(engine::Size visible) {
    const float tallScreenFactor = Utils::heightToWidthGreaterThan2() ? kTableLayout.tallScreenSeatScale : 1;
    return std::min(visible.height / kWindow.height * tallScreenFactor, 1.0F);
}

}  // namespace

GameScene::GameScene() : tableIndex_(tableIndexFromScheme(game_.tableScheme.id)) {
    setUpBatchNodes();
    setUpBackground();
    setUpLabels();
    setUpSeats();
    setUpChatMenu();
    setUpToolMenu();
    setUpCallbacks();

    updateScreen();
    // A deal that is met late has cards on the table, and the hands that the table has opened so far.
    if (game_.state >= State::CLOSE_BANKER) {
        onCloseBanker();
        showOpenedHands();
    }
    onGameUpdated();
    updateInfo();
    PaymentManager::getInstance().keepAwake(true);
}

void GameScene::setUpBatchNodes() {
    loadSheets({base::format("game_%d_565", tableIndex_), "avatars", "avatars_on"},
               engine::PixelFormat::Rgb565);
    loadSheets({"game_4444", "player_info_4444", "cards", "cards_1", "chip_0", "new_chips", "spin"});
    // What every deal shows outlasts the purges after its popups, rather than being read again each deal.
    ChipMenuSprite::loadPictures(game_.tableScheme);
    SetUpCardSprite::loadPictures();
}

void GameScene::setUpBackground() {
    addPicture(base::format("table_%d_background.png", tableIndex_), {.at = visible_.centre()});
    addDimLayer();
}

void GameScene::setUpLabels() {
    constexpr TextStyle kStyle{.size = 24, .box = kTableLayout.numberBox};
    gameIndexLabel_ = &addLabel("", kStyle, {.at = kWindowCentre + kTableLayout.dealNumber});
    gameIDLabel_ =
        &addLabel("", kStyle, {.at = {kWindowCentre.x, visible_.top() - kTableLayout.tableNumberBelowTop}});
}

void GameScene::setUpSeats() {
    const float scale = seatScale(visible_.size);
    const engine::Point centre = visible_.centre();

    // The user's own panel comes last, so that what he says covers his neighbours.
    for (const int seat : {kLeftSeat, kTopSeat, kRightSeat, kBottomSeat}) {
        SeatLayout layout = seatLayouts(scale)[seat];
        // On a tablet the bar would hide the user's balance.
        layout.panel.y = std::max(layout.panel.y, kTableLayout.barHeight + kTableLayout.panelDepth * scale -
                                                      visible_.size.height / 2);
        fanSprites_[seat] = &add<CardSprite>({.at = centre + layout.fan, .scale = scale, .hidden = true});
        betSprites_[seat] = &add<BetSprite>({.at = centre + layout.bet, .scale = scale});
        playerSprites_[seat] =
            &add<PlayerSprite>({.at = centre + layout.panel, .scale = scale, .z = kPanelZ});
        playerSprites_[seat]->setCallbackFunc([this, seat](int button) { onPlayerButton(seat, button); });
    }
}

void GameScene::setUpChatMenu() {
    addButton({.faces = {"chat_room_button_off.png"},
               .onPress = [this] { popChatRoom(); },
               .placement = {.at = kTableLayout.chatButtonOn(visible_),
                             .size = kTableLayout.chatButtonSize,
                             .z = kControlZ}});
}

void GameScene::setUpToolMenu() {
    toolMenu_ = &add<ToolMenu>(
        {.at = engine::Point{visible_.right(), visible_.top()} + kTableLayout.toolMenu, .z = kControlZ},
        ToolMenu::Handlers{.leaderboard = [this] { popLeaderboard(); },
                           .standUp = [this] { performStandUp(); },
                           .nextTable = [this] { performNextTable(); },
                           .quit = [this] { setUpAskQuit(); }});
}

void GameScene::setUpCallbacks() {
    // Before the widgets' updates, so that they see the state of this frame.
    everyFrame(
        [this](float) {
            client_.run();
            catchUpCountdown();
        },
        -2);
    setBackKeyHandler([this] { setUpAskQuit(); });

    listen(ChinesePokerManager::ON_GAME_UPDATED, [this](const engine::Event&) { onGameUpdated(); });
    listen(ChinesePokerManager::ON_PLAYER_SIT, [this](const engine::Event&) { onPlayerSit(); });
    listen(ChinesePokerManager::ON_MESSAGE_SENT, [this](const engine::Event&) { updatePlayers(); });
    listen(ChinesePokerManager::ON_GUEST_MESSAGE_RECEIVED,
           [this](const engine::Event&) { showMessage(client_.guestName, client_.guestMessage); });
    // One warning while the service is away, whatever failed, and none left once it answers again.
    listen(ChinesePokerManager::NETWORK_ERROR, [this](const engine::Event&) { popNetworkProblem(); });
    listen(ChinesePokerManager::ON_TABLE_REACHED,
           [this](const engine::Event&) { removeLayer(Tag::NetworkProblem); });
    listen(ChinesePokerManager::ON_TABLE_CLOSED, [this](const engine::Event&) { popTableClosed(); });
    listen(WebPlayerManager::ON_PLAYER_INFO_RECEIVED,
           [this](const engine::Event& event) { onPlayerInfoReceived(event); });
}

Placement GameScene::barPlacement() const {
    return {.at = {visible_.centre().x, visible_.bottom() + kTableLayout.barAboveBottom},
            .scale = Utils::heightToWidthGreaterThan2() ? kTableLayout.barScaleOnTallScreen : 1,
            .z = kControlZ};
}

}  // namespace sanvoria
