// The table screen's message boxes and side popups, and the ways of leaving the table.

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/popups/chat_room_popup.h"
#include "game/popups/game_leaderboard_popup.h"
#include "game/popups/player_popup.h"
#include "game/store/buy_chips_popup.h"
#include "game/table_screen/game_scene.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

void leaveForMainMenu() {
    Routes::getInstance().toSync(SyncInfo::leaveTable());
}

}  // namespace

// The notices of this kind ask nothing: they pass a tag and a text but no handler, unlike the
// boxes below that hand popNotice or popQuestion a callback.
void GameScene::setUpAlert(const std::string& text) {
    popNotice(Tag::Alert, text);
}

void GameScene::popNetworkProblem() {
    // It goes with the service's next answer.
    client_.lostTouch = true;
    popNotice(Tag::NetworkProblem, translated("Network problem message"));
}

// A closed table leaves nothing to return to, so whichever button is pressed, the box resets the
// client's game before the route to the table choice is taken.
void GameScene::popTableClosed() {
    // Word of the closing is itself an answer from the service, so a notice about the lost
    // connection would be out of date behind this one.
    removeLayer(Tag::NetworkProblem);
    popNotice(Tag::TableClosed, translated("Table closed message"), [this](Popup& box, int) {
        removeLayer(box);
        client_.resetGame();
        Routes::getInstance().toTableChoice();
    });
}

void GameScene::popPositionOccupied() {
    popNotice(Tag::PositionOccupied, translated("Position occupied message"));
}

void GameScene::popNotEnoughBalance() {
    popStoreOrMenu(Tag::NotEnoughBalance, "Not enough chips message");
}

/// The main menu tops up a balance that has run out.
void GameScene::popOutOfChips() {
    popStoreOrMenu(Tag::OutOfChips, "Out of chips message");
}

// Yes opens the chip store over the table, and any other button leaves the table. The question is
// removed first in both cases, so it does not stay under the store.
void GameScene::popStoreOrMenu(Tag tag, std::string_view textKey) {
    popQuestion(tag, translated(textKey), [this](Popup& box, int button) {
        removeLayer(box);
        button == PopupSprite::kYes ? popBuyChips() : leaveForMainMenu();
    });
}

void GameScene::popBuyChips() {
    pop<BuyChipsPopup>(Tag::BuyChips);
}

// While this popup is open, userIsReading() holds, so the result of a game and the arranging of
// cards are put off until onPopupRemoved.
void GameScene::popLeaderboard() {
    PaymentManager::getInstance().hideBanner();
    pop<GameLeaderboardPopup>(Tag::Leaderboard);
}

void GameScene::popChatRoom() {
    pop<ChatRoomPopup>(Tag::ChatRoom);
}

void GameScene::popPlayer(const Player& player) {
    // The card may not come up, in which case pop gives null and there is nothing to fill.
    if (auto* card = pop<PlayerPopup>(Tag::PlayerCard)) card->setPlayer(player);
}

void GameScene::setUpAskQuit() {
    // The question is placed above the other popups, since the user may ask to quit while one of
    // them is open.
    popQuestion({Tag::AskQuit, kAbovePopupsZ}, translated("Do you confirm to quit?"),
                [this](Popup& box, int button) {
                    if (button != PopupSprite::kYes) return closeLayer(box);
                    removeLayer(box);
                    leaveForMainMenu();
                });
}

void GameScene::performStandUp() const {
    // Entering a table begins with leaving the current one, which frees the seat.
    Routes::getInstance().toSync(SyncInfo::enterGame(game_.id));
}

// The search keeps to the present table's scheme and names the present table as the exception, so
// that it does not lead straight back here.
void GameScene::performNextTable() const {
    Routes::getInstance().toSync(SyncInfo::findTable(game_.tableScheme.id, /*exceptGameID=*/game_.id));
}

}  // namespace sanvoria
